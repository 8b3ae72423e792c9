#pragma once
// A fresh engine with a 960 x 640 view, the package's search paths and its game picture sheets;
// the base of the map, world and effect fixtures.
#include <gtest/gtest.h>

#include "SingletonBase.h"
#include "Utility/ScreenUtils.h"
#include "engine/eng.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace testsupport {

// The view of the fixture below on the engine as it is, running a new scene.
inline eng::Scene* runGameScene() {
    eng::GLView* view = eng::GLView::create();
    view->setFrameSize(960, 640);
    eng::Director::getInstance()->setGLView(view);
    ScreenUtils::share()->setupScreenScale();
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("game_0.plist");
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("game_map.plist");
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    return scene;
}

}  // namespace testsupport

class MapFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Engine::reset();
        scene = testsupport::runGameScene();
    }
    void TearDown() override {
        SingletonBase::destroyAll();
        eng::Engine::reset();
    }
    static void step(float dt = 0.025f) { eng::Director::getInstance()->step(dt); }

    eng::Scene* scene = nullptr;
};
