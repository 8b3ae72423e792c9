// The falling overlay: the spawn interval from the request count, one spawn per frame at most, the
// effects taking turns every 30 seconds, an item's fall to a third of its scale and its fade before it
// is reused, the picture fallback of a prefix without frames, and the clear between farms.
#include <gtest/gtest.h>

#include "DecoFixture.h"
#include "Game/Deco/FallingItem.h"
#include "Game/Deco/FallingView.h"
#include "Game/MapLayer.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace {

using decotest::DecoTest;

// The view is fetched through the map layer at each call, so a test asks for its first effect
// before it uses the view.
class FallingViewTest : public DecoTest {
  protected:
    FallingView* view() { return world->getMapLayer()->getFallingView(); }
    // The cache hands out shared frame objects, so tests can compare pointers to learn which
    // picture is shown.
    static eng::SpriteFrame* frame(const char* name) {
        return eng::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    }
};

// The interval is 0.05 s divided by the requests, but at least 0.005 s. Five requests give 0.01;
// twenty would give 0.0025 and are held at 0.005.
TEST_F(FallingViewTest, MoreRequestsSpawnFasterDownToAFloorAndNoneStopSpawning) {
    MapLayer* map = world->getMapLayer();
    struct Case {
        int requests;
        float interval;
    };
    // The counts must rise from case to case, because the loop only adds the requests still
    // lacking and never takes any back.
    const Case cases[] = {{1, 0.05f}, {2, 0.025f}, {5, 0.01f}, {20, 0.005f}, {40, 0.005f}};
    int current = 0;
    for (const Case& c : cases) {
        for (; current < c.requests; ++current) map->addFallingView("leaf");
        ASSERT_NE(view(), nullptr);
        EXPECT_EQ(view()->getCountTotal(), c.requests);
        EXPECT_FLOAT_EQ(view()->getTimeGenerate(), c.interval) << c.requests;
    }
    EXPECT_EQ(view()->getParent(), map);
    EXPECT_EQ(view()->getZOrder(), 100000);
    // However short the interval, one frame spawns one item.
    const size_t before = view()->getListFalling().size();
    // At 0.005 s an item, a full second would be worth 200 items; the list grows by one.
    view()->update(1.0f);
    EXPECT_EQ(view()->getListFalling().size(), before + 1);
    // Each call takes back a single request, so all 40 have to be removed before the total is 0.
    for (; current > 0; --current) map->removeFallingView("leaf");
    EXPECT_EQ(view()->getCountTotal(), 0);
    const size_t falling = view()->getListFalling().size();
    // An item that lands stays in this list until its fade has run, so the size holds even over a
    // long update.
    view()->update(5.0f);
    EXPECT_EQ(view()->getListFalling().size(), falling) << "no new item, the falling ones go on";
    view()->addCountFalling();
    // A count raised on the view itself gives an interval of 1 s, not the 0.05 s of one request
    // through the map layer.
    EXPECT_FLOAT_EQ(view()->getTimeGenerate(), 1.0f);
}

// The total counts only the effect now showing: 2 for leaf, then 1 for petal. The order goes by
// name, since petal was asked for first and leaf still shows first.
TEST_F(FallingViewTest, TwoEffectsTakeTurnsEveryThirtySeconds) {
    MapLayer* map = world->getMapLayer();
    map->addFallingView("petal");
    map->addFallingView("leaf");
    map->addFallingView("leaf");
    EXPECT_EQ(view()->getNameAni(), "leaf") << "the first name in order shows first";
    EXPECT_EQ(view()->getCountTotal(), 2);
    view()->update(29.0f);
    EXPECT_EQ(view()->getNameAni(), "leaf");
    // 29 + 1.5 = 30.5 s passes the limit of 30, which 29 s alone did not.
    view()->update(1.5f);
    EXPECT_EQ(view()->getNameAni(), "petal");
    EXPECT_EQ(view()->getCountTotal(), 1);
    view()->update(30.5f);
    EXPECT_EQ(view()->getNameAni(), "leaf");
}

TEST_F(FallingViewTest, AnItemFallsToAThirdOfItsScaleThenFadesBeforeItIsReused) {
    world->getMapLayer()->addFallingView("leaf");
    // Just over the 0.05 s interval of one request, so exactly one item spawns.
    view()->update(0.06f);
    ASSERT_EQ(view()->getListFalling().size(), 1u);
    FallingItem* item = view()->getListFalling().front();
    EXPECT_TRUE(item->isFalling);
    EXPECT_GE(item->startX, 0);
    EXPECT_LT(item->startX, 13000);
    EXPECT_GE(item->startY, 1000);
    EXPECT_LT(item->startY, 12000);
    // Start and length of the fall are random, so only their ranges can be checked. A start of
    // 1000 with a fall of 4000 ends at -3000, below zero.
    EXPECT_GE(item->startY - item->endY, 1000);
    EXPECT_LE(item->startY - item->endY, 4000);
    EXPECT_GE(item->speed, 0.8f);
    EXPECT_LE(item->speed, 1.0f);
    EXPECT_GE(item->swing, -0.2f);
    EXPECT_LE(item->swing, 0.2f);
    const eng::SpriteFrame* shown = item->sprite->displayFrame();
    EXPECT_TRUE(shown == frame("leaf_1.png") || shown == frame("leaf_2.png") || shown == frame("leaf_3.png"));

    // With no requests the updates below spawn nothing, and the lists hold this one item alone.
    view()->setCountTotal(0);
    // Fixed values replace the random ones: a fall of 2000 units at speed 1, and a scale of 0.9
    // whose third is the 0.3 expected below. The current position has to be moved along with the
    // start.
    item->startY = item->posY = 5000;
    item->endY = 3000;
    item->speed = 1;
    item->scale = 0.9f;
    while (item->isFalling) view()->update(0.1f);
    EXPECT_LE(item->posY, 3000);
    // The item moves in whole steps and may pass its end, here by less than 40 units for a step of
    // 0.1 s.
    EXPECT_GT(item->posY, 2960);
    EXPECT_NEAR(item->sprite->getScale(), 0.3f, 0.01f);
    // The fade takes about 2 s: after 1.9 s the item is still listed, after 2.1 s it is over. The
    // short third step leaves one more frame before the lists are checked.
    step(1.9f);
    EXPECT_EQ(view()->getListFalling().size(), 1u) << "still fading";
    step(0.2f);
    step(0.01f);
    EXPECT_TRUE(view()->getListFalling().empty());
    ASSERT_EQ(view()->getListFree().size(), 1u);
    EXPECT_FALSE(item->sprite->isVisible());
    view()->setCountTotal(1);
    // A count of 1 set on the view spawns after 1 s, so 1.1 s is enough for one item.
    view()->update(1.1f);
    EXPECT_TRUE(view()->getListFree().empty());
    EXPECT_EQ(view()->getListFalling().front(), item) << "the pooled item is reused";
}

TEST_F(FallingViewTest, APrefixWithoutPicturesFallsWithTheFallbackPicture) {
    world->getMapLayer()->addFallingView("no_such_prefix");
    view()->update(0.06f);
    ASSERT_EQ(view()->getListFalling().size(), 1u);
    EXPECT_EQ(view()->getListFalling().front()->sprite->displayFrame(), frame("ani_buffterly_1.png"));
    // The fallback picture is drawn in the view's own batch node.
    EXPECT_EQ(view()->getListFalling().front()->sprite->getParent(), view()->getBatch());
}

TEST_F(FallingViewTest, ClearingStopsEveryItemAtOnce) {
    world->getMapLayer()->addFallingView("leaf");
    // Four updates, each longer than the 0.05 s interval, give four items, since a frame spawns at
    // most one.
    for (int i = 0; i < 4; ++i) view()->update(0.06f);
    ASSERT_EQ(view()->getListFalling().size(), 4u);
    world->getMapLayer()->clear();
    EXPECT_EQ(view()->getCountTotal(), 0);
    EXPECT_TRUE(view()->getListFalling().empty());
    // Clearing does not destroy the items: all four go to the free list, ready for the next farm.
    EXPECT_EQ(view()->getListFree().size(), 4u);
    for (FallingItem* item : view()->getListFree()) {
        EXPECT_FALSE(item->isFalling);
        EXPECT_FALSE(item->sprite->isVisible());
    }
    step(3.0f);  // their fade actions were stopped: nothing comes back
    // A count still at four also shows that no item entered the free list a second time.
    EXPECT_EQ(view()->getListFree().size(), 4u);
}

}  // namespace
