// The farm map: coordinate conversions over the whole logic range, depth, bounds, camera moves, the
// background with its decor, and the falling-overlay rotation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Game/GleedLoader.h"
#include "Game/MapLayer.h"
#include "Game/MapSprite.h"
#include "engine/sprite/SpriteBatchNode.h"
#include "engine/sprite/SpriteFrame.h"
#include "support/MapFixture.h"

namespace {

class MapLayerTest : public MapFixture {
  protected:
    void SetUp() override {
        MapFixture::SetUp();
        map = MapLayer::create();
        ASSERT_TRUE(map);
        scene->addChild(map);
        step();
    }
    MapLayer* map = nullptr;
};

TEST_F(MapLayerTest, TileSizeAndPanBoundComeFromTheTilePicture) {
    EXPECT_EQ(map->getTileSize(), eng::Size(128, 64));
    EXPECT_EQ(map->getMapSize(), eng::Size(32, 32));
    // (-8 W, 0, 48 W, 50 H)
    const eng::Rect& pan = map->getPanBound();
    EXPECT_FLOAT_EQ(pan.origin.x, -8 * 128);
    EXPECT_FLOAT_EQ(pan.size.width, 48 * 128);
    EXPECT_FLOAT_EQ(pan.size.height, 50 * 64);
    EXPECT_FLOAT_EQ(map->getMaxZoom(), 2.0f);
    EXPECT_FLOAT_EQ(map->getMinZoom(), 0.2f);
}

TEST_F(MapLayerTest, ConversionsRoundTripOverTheWholeLogicRange) {
    map->setScale(0.7f);
    map->setPosition(eng::Point(-1500, -700));
    for (int x = -16; x < 32; ++x) {
        for (int y = -16; y < 32; ++y) {
            const eng::Point l(static_cast<float>(x), static_cast<float>(y));
            const eng::Point q = map->logicToLocation(l);
            ASSERT_EQ(map->locationToLogic(q), l) << x << "," << y;
            // Just below the top corner is the same tile; just above it the tile up the screen.
            ASSERT_EQ(map->locationToLogic(q + eng::Point(0, -1)), l);
            ASSERT_EQ(map->locationToLogic(q + eng::Point(0, 1)), l - eng::Point(1, 1));
            const eng::Point back = map->screenToLogic(map->logicToScreen(l + eng::Point(0.5f, 0.5f)));
            ASSERT_EQ(back, l) << x << "," << y;
            ASSERT_EQ(map->screenToTileLocation(map->logicToScreen(l + eng::Point(0.5f, 0.5f))), q);
        }
    }
    EXPECT_EQ(map->TileToPoint(eng::Point(1, 0)), eng::Point(64, -32));
    EXPECT_EQ(map->PointToTile(eng::Point(64, -32)), eng::Point(1, 0));
    EXPECT_EQ(map->PointToTile(eng::Point(-32, 0)), eng::Point(0, 0));  // truncated, not floored
}

TEST_F(MapLayerTest, DepthBoundsAndWater) {
    EXPECT_GT(map->getZOrder(eng::Point(0, 100)), map->getZOrder(eng::Point(0, 200)));
    EXPECT_FALSE(map->hasPosInMap(eng::Point(31, 31), eng::Size(2, 2)));
    EXPECT_TRUE(map->hasPosInMap(eng::Point(-16, -16), eng::Size(1, 1)));
    EXPECT_TRUE(map->isTouchWater(eng::Point(36, -12)));
    EXPECT_FALSE(map->isTouchWater(eng::Point(35, 0)));
}

TEST_F(MapLayerTest, CameraMovesTakeLongerForLongerDistances) {
    // 0.5 s up to one tile width (128), 2 s from 20 tile widths, linear in between.
    struct {
        float offset;  // of the target from the screen point, in screen units
        float seconds;
    } cases[] = {{0, 0.5f}, {100, 0.5f}, {1280, 1.5f * 1280 / (20 * 128 - 128) + 0.5f}, {3000, 2.0f}};
    const eng::Point centre(480, 320);
    for (const auto& c : cases) {
        map->setPosition(eng::Point(-1000, -1200));
        const eng::Point target = map->screenToLocation(centre + eng::Point(c.offset, 0));
        map->moveViewPointTo(target, centre);
        int frames = 0;
        while (map->getNumberOfRunningActions() > 0 && frames < 200) {
            step();
            ++frames;
        }
        EXPECT_NEAR(frames * 0.025f, c.seconds, 0.03f) << c.offset;
        EXPECT_NEAR(map->locationToScreen(target).x, centre.x, 0.5) << c.offset;
    }
}

TEST_F(MapLayerTest, BackgroundHasTheGrassGridAndTheDecorWithFallbacks) {
    ASSERT_TRUE(map->getGrassBatch());
    EXPECT_EQ(map->getGrassBatch()->getChildrenCount(), 127u * 127u);
    // The package's decor names pictures the map sheet lacks: they show "icon_none.png" on the ground.
    size_t decor = map->getDecorBatch()->getChildrenCount();
    size_t fallbacks = 0;
    for (eng::Node* child : map->getGrassBatch()->getParent()->getChildren()) {
        if (auto* sprite = dynamic_cast<MapSprite*>(child)) {
            ++fallbacks;
            EXPECT_EQ(sprite->displayFrame(),
                      eng::SpriteFrameCache::getInstance()->spriteFrameByName("icon_none.png"));
        }
    }
    EXPECT_EQ(decor + fallbacks, 74u);
    // Culling keeps only what meets the view: at scale 1 a few dozen of the 16129 grass tiles.
    map->setPosition(eng::Point(-1500, -800));
    map->cullBackground();
    size_t shown = 0;
    for (eng::Node* grass : map->getGrassBatch()->getChildren()) shown += grass->isVisible();
    EXPECT_GT(shown, 20u);
    EXPECT_LT(shown, 200u);
}

TEST_F(MapLayerTest, FallingOverlaysTakeTurns) {
    map->addFallingView("leaf");
    map->addFallingView("leaf");
    map->removeFallingView("leaf");
    EXPECT_EQ(map->getFallingCount("leaf"), 1);
    ASSERT_TRUE(map->getFallingView());
    // Adding rebuilds the order in name order and shows the first, which moves to the end.
    map->addFallingView("snow");
    EXPECT_EQ(map->getFallingOrder(), (std::vector<std::string>{"snow", "leaf"}));
    map->playFallingView();
    EXPECT_EQ(map->getFallingOrder(), (std::vector<std::string>{"leaf", "snow"}));
    map->removeFallingView("nothing");
    EXPECT_EQ(map->getFallingCount("nothing"), 0);
    EXPECT_EQ(map->getFallingOrder(), (std::vector<std::string>{"snow", "leaf"}));
    map->clear();
    EXPECT_TRUE(map->getFallingOrder().empty());
}

TEST(MapDecor, DocumentedConversionsReachTheSprites) {
    // Covered through the loader; here only that the shipped file reads whole.
    GleedLoader loader(1.0f);
    loader.loadMap(std::string(FARM_TEST_ASSETS) + "/common/game/map.xml");
    EXPECT_EQ(loader.getNumberOfLayer(), 2);
    EXPECT_EQ(loader.getListItem().size(), 74u);
}

}  // namespace
