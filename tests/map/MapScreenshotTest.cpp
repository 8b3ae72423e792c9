// The farm map drawn through the renderer: grass, decor and two playing animations, written to a PNG
// beside the test build for a look, and checked for the colours of what it shows.
#include <gtest/gtest.h>

#include <string>

#include "Animation/FlashAnimationMgr.h"
#include "Game/MapLayer.h"
#include "Libs/QELAnimation/BaseFactory.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/Config.h"
#include "engine/image/Image.h"
#include "engine/render/FrameCapture.h"
#include "support/MapFixture.h"

namespace {

class MapScreenshot : public MapFixture {
  protected:
    void SetUp() override {
        MapFixture::SetUp();
        config = new Config();
        config->readAllConfig();
        animationMgr = new FlashAnimationMgr();
        animationMgr->loadData();
    }
    void TearDown() override {
        delete animationMgr;
        animationMgr = nullptr;
        delete config;
        config = nullptr;
        eng::FrameCapture::shutdown();
        MapFixture::TearDown();
    }
};

TEST_F(MapScreenshot, MapWithDecorAndTwoAnimations) {
    MapLayer* map = MapLayer::create();
    ASSERT_TRUE(map);
    scene->addChild(map);
    const eng::Point centre = map->logicToLocation(eng::Point(-10, 12));
    map->setPosition(eng::Point(480, 320) - centre);
    QELAnimation* cow = animationMgr->createAnimationA("cow", false);
    QELAnimation* mill = animationMgr->createAnimationA("feed_mill", false);
    ASSERT_TRUE(cow && mill);
    cow->setPosition(centre + eng::Point(-120, -40));
    mill->setPosition(centre + eng::Point(120, -20));
    cow->setScale(2.0f);
    mill->setScale(2.0f);
    map->addChild(cow, 10);
    map->addChild(mill, 10);
    cow->play("idle", -1, -1, 1);
    mill->play("loop", -1, -1, 1);
    for (int i = 0; i < 12; ++i) step();

    eng::Image frame;
    if (!eng::FrameCapture::capture(frame)) GTEST_SKIP() << "no GL context here";
    frame.saveToPng(std::string(FARM_BINARY_DIR) + "/map_screenshot.png");
    const eng::Renderer::Stats stats = eng::FrameCapture::lastStats();
    // Culled grass, some decor and the two animations, not 16129 tiles.
    EXPECT_LT(stats.quads, 1000u);
    EXPECT_GT(stats.quads, 20u);
    // The pixel under the cow's body is the cow's colour, not grass.
    const eng::Point cowOnScreen = map->locationToScreen(cow->getPosition() + eng::Point(0, 40));
    const uint32_t pixel = frame.pixelAt(static_cast<int>(cowOnScreen.x),
                                         frame.getHeight() - 1 - static_cast<int>(cowOnScreen.y));
    const uint32_t grass = frame.pixelAt(5, 5);
    EXPECT_NE(pixel >> 8, grass >> 8);
}

}  // namespace
