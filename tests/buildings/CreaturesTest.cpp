// The ambient creatures: a decoration's butterflies hop by their owner's size in the direction of their
// tilt, its pig walks out to a neighbouring tile, acts and goes back in, and the free butterfly re-aims
// every 2 s of frame time. None of them can be touched.
#include <cmath>

#include "Game/Deco/ButterflyDeco.h"
#include "Game/Deco/ButterflyModel.h"
#include "Game/Deco/DecoItem.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Deco/PigDeco.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "buildings/BuildingFixture.h"
#include "gui/GuiTestSupport.h"

namespace {

// Seeds the random generator, steps the frames by hand and compares the position, animation id and
// running actions of each creature with values worked out from its owner. The decoration creatures
// are children of their owner, so their positions are offsets from it, while the free butterfly is
// placed on the map directly. Each creature is initialised and added as a child before it is given
// its owner, and the tests that start a motion then drive it with step, updateTime or a direct
// animation event.
class Creatures : public BuildingFixture {
  protected:
    // DecoMgr is a shared instance that would carry its state into the next test, so it is
    // destroyed here, before the base fixture cleans the world.
    void TearDown() override {
        DecoMgr::shared()->destroy();
        BuildingFixture::TearDown();
    }
    // A decoration-like owner (type code 6) whose still sprite measures w x h; none when w is 0.
    Model* owner(float w, float h) {
        // Built by hand rather than placed through the layout, so the test decides whether there
        // is a sprite and how large it is. The map layer takes the node as its child.
        auto* model = new Model();
        model->init(6, "deco_hoa_buom");
        if (w > 0) {
            // The frame is registered under this name first, because setImage looks the picture up
            // by that name.
            guitest::addFrame("test/owner.png", static_cast<int>(w), static_cast<int>(h));
            model->setImage("test/owner.png");
        }
        world->getMapLayer()->addChild(model);
        return model;
    }
    // The butterfly becomes a child at z-order 10, so its point (0, 0) is the owner's own position
    // and not a corner of the map.
    ButterflyDeco* butterflyOf(Model* deco) {
        auto* fly = new ButterflyDeco();
        fly->init("butterfly");
        deco->addChild(fly, 10);
        fly->setDecoOwner(deco);
        return fly;
    }
    DecoItem* decoration(const std::string& id, float x, float y) {
        auto* deco = dynamic_cast<DecoItem*>(place(6, id, x, y));
        return deco;
    }
};

TEST_F(Creatures, ADecorationButterflyHopsByItsOwnersSizeTowardsItsTilt) {
    Model* deco = owner(80, 60);
    ButterflyDeco* fly = butterflyOf(deco);
    // A fixed seed makes the 40 draws repeatable, so the later check that all three tilts turned
    // up cannot fail by chance.
    srand48(7);
    std::set<int> tilts;
    for (int i = 0; i < 40; ++i) {
        // createPos does three things at once: it places the butterfly at its start, turns the
        // animation and returns the hop as an offset. Tilt and position are therefore read after
        // the call.
        const eng::Point hop = fly->createPos();
        const int tilt = static_cast<int>(std::lround(fly->getAnimation()->getRotation()));
        tilts.insert(tilt);
        // With the 80 x 60 owner a tilt of 40 goes right and up by (80, 60), -40 goes left and up
        // by (-80, 60), and 0 goes straight up by (0, 60).
        const eng::Point expected = tilt == 40    ? eng::Point(80, 60)
                                    : tilt == -40 ? eng::Point(-80, 60)
                                                  : eng::Point(0, 60);
        ASSERT_EQ(hop, expected) << "tilt " << tilt;
        // It starts from the owner's corner or one whole size down and left of it.
        const eng::Point at = fly->getPosition();
        EXPECT_TRUE(at == eng::Point(0, 0) || at == eng::Point(-80, -60)) << at.x << "," << at.y;
    }
    EXPECT_EQ(tilts, (std::set<int>{-40, 0, 40}));
    // A hop takes its length at 40 points per second: halfway through it is half way.
    fly->createFly();
    const eng::Point start = fly->getPosition();
    const float tilt = fly->getAnimation()->getRotation();
    // A straight hop is 60 points long, 60 / 40 = 1.5 s. A tilted one is the diagonal of 80 and
    // 60, which is 100 points, so 100 / 40 = 2.5 s.
    const float duration = tilt == 0 ? 1.5f : 2.5f;
    step(0.0f);  // the hop starts with the next frame
    step(duration / 2);
    const eng::Point moved = fly->getPosition() - start;
    // Every hop rises by the full height of 60, so half the time gives 30 whatever the tilt;
    // sideways it is half of 80, or nothing when upright.
    EXPECT_NEAR(moved.y, 30, 1);
    EXPECT_NEAR(moved.x, tilt == 0 ? 0 : (tilt > 0 ? 40 : -40), 1);
    EXPECT_FALSE(fly->isTouched(nullptr));
}

TEST_F(Creatures, AnOwnerWithoutAStillSpriteOnlyTurnsTheButterfly) {
    Model* deco = owner(0, 0);
    ButterflyDeco* fly = butterflyOf(deco);
    fly->playMovingFree();
    // Half a second of frames, in which a butterfly with somewhere to go would have left its
    // place.
    for (int i = 0; i < 20; ++i) step(0.025f);
    EXPECT_EQ(fly->getPosition(), eng::Point(0, 0));
    EXPECT_TRUE(fly->isVisible());
}

TEST_F(Creatures, ThePigWalksToANeighbouringTileActsAndGoesBackIntoItsDecoration) {
    DecoItem* deco = decoration("deco_windmill", 14, 14);
    ASSERT_NE(deco, nullptr);
    ASSERT_NE(deco->getAnimation(), nullptr);
    auto* pig = new PigDeco();
    pig->init("pig_ani_deco");
    deco->addChild(pig);
    pig->setDecoOwner(deco);
    // The pig listens to its decoration's animation as well as its own, which is how it learns
    // that the decoration's "show" is over.
    deco->getAnimation()->setAnimationListener(pig);
    // The fixed seed gives the same 12 walks each run, with both directions among them, as the two
    // checks on alongX after the loop require.
    srand48(3);
    int alongX = 0;
    const int walks = 12;
    for (int i = 0; i < walks; ++i) {
        pig->playMovingFree();
        // The flip tells which neighbour was drawn: flipped means one tile along x, unflipped one
        // tile along y.
        const bool flipped = pig->getAnimation()->isFlipY();
        alongX += flipped ? 1 : 0;
        EXPECT_EQ(pig->getAnimation()->getCurrentAnimationId(), "move");
        const eng::Point tile = deco->getPosLogic() + (flipped ? eng::Point(1, 0) : eng::Point(0, 1));
        const eng::Size size = pig->getAnimation()->getContentSize();
        // The target is relative to the decoration, since the pig is its child, and is drawn back
        // by the size of the pig's own animation.
        const eng::Point walk = world->getMapLayer()->logicToLocation(tile) - deco->getPosition() -
                                eng::Point(size.width, size.height);
        step(0.0f);
        // Long enough for the walk to finish, so the pig stands on its target and has already
        // switched from "move" to one of its two acts.
        step(2.6f);
        EXPECT_NEAR(pig->getPositionX(), walk.x, 0.5f);
        EXPECT_NEAR(pig->getPositionY(), walk.y, 0.5f);
        const std::string act = pig->getAnimation()->getCurrentAnimationId();
        EXPECT_TRUE(act == "up" || act == "down") << act;
    }
    EXPECT_GT(alongX, 0);
    EXPECT_LT(alongX, walks);

    // The act ends: idle for 2 s, then in, while the decoration plays "show".
    pig->stopAllActions();
    // The event is sent by hand instead of playing the act to its end. Actions were stopped just
    // before, so the single one counted below is the idle delay.
    pig->onAnimationEvent(0, "up");
    EXPECT_EQ(pig->getAnimation()->getCurrentAnimationId(), "idle");
    EXPECT_EQ(pig->getNumberOfRunningActions(), 1u);
    // Calls the end of the delay directly, without letting the 2 s pass.
    pig->doneDelayTime(pig, pig);
    EXPECT_FALSE(pig->isVisible()) << "inside while the decoration plays its show";
    // Puts the decoration on another animation first, so that finding "1" after the event proves
    // the pig's handler switched it.
    deco->getAnimation()->play("idle", -1, -1, -1);
    pig->onAnimationEvent(0, "show");
    EXPECT_EQ(deco->getAnimation()->getCurrentAnimationId(), "1");
    EXPECT_TRUE(pig->isVisible());
    EXPECT_EQ(pig->getAnimation()->getCurrentAnimationId(), "move");
    EXPECT_FALSE(pig->isTouched(nullptr));
}

// Going inside depends on the decoration's "show" to bring the pig out again. Without an animation
// that event would never come and the pig would stay hidden for good, so it has to remain outside,
// idle.
TEST_F(Creatures, APigWhoseDecorationHasNoAnimationStaysOutsideAfterItsAct) {
    DecoItem* bench = decoration("deco_bench", 14, 14);
    ASSERT_NE(bench, nullptr);
    ASSERT_EQ(bench->getAnimation(), nullptr);
    auto* pig = new PigDeco();
    pig->init("pig_ani_deco");
    bench->addChild(pig);
    pig->setDecoOwner(bench);
    pig->playPigIdle();
    step(0.0f);
    step(2.6f);
    pig->onAnimationEvent(0, "down");
    step(0.0f);
    // Just over the 2 s idle, so the moment at which the pig would otherwise go in has passed.
    step(2.1f);
    EXPECT_TRUE(pig->isVisible());
    EXPECT_EQ(pig->getAnimation()->getCurrentAnimationId(), "idle");
}

TEST_F(Creatures, TheFreeButterflyReaimsEveryTwoSecondsAndDoesNotMoveWhenItDoes) {
    Model* model = world->createButterFly();
    auto* fly = dynamic_cast<ButterflyModel*>(model);
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->getType(), 40);
    EXPECT_FALSE(fly->canMoveByControl());
    fly->setPosition(eng::Point(300, 400));
    // The 0.5 s of this update is neither flown nor counted towards the next aim; the 2 s run from
    // here.
    fly->updateTime(0.5f);
    EXPECT_EQ(fly->getPosition(), eng::Point(300, 400)) << "the first update re-aims";
    const eng::Point target = fly->getTarget();
    EXPECT_TRUE(target.x >= -2 && target.x <= -1 && target.y >= -2 && target.y <= -1);
    const eng::Point dir = fly->getDirection();
    // The direction has length 1, so speed times time gives the distance flown directly.
    EXPECT_NEAR(std::hypot(dir.x, dir.y), 1.0f, 1e-4f);
    for (int i = 0; i < 7; ++i) fly->updateTime(0.25f);  // 1.75 s: flying
    const eng::Point flown = fly->getPosition() - eng::Point(300, 400);
    // At 80 map units per second, 1.75 s make 140 units.
    EXPECT_NEAR(std::hypot(flown.x, flown.y), 1.75f * 80, 0.5f);
    const eng::Point before = fly->getPosition();
    // The eighth quarter second brings the sum to exactly 2.0, as 0.25 has no rounding error in a
    // float. That update picks a new aim and leaves the position alone.
    fly->updateTime(0.25f);  // 2.0 s since the last aim
    EXPECT_EQ(fly->getPosition(), before);
}

}  // namespace
