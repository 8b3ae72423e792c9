#pragma once
// Every engine test starts from a fresh engine with a 960 × 640 view and a running scene.
#include <gtest/gtest.h>

#include "engine/eng.h"

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Engine::reset();
        eng::GLView* view = eng::GLView::create();
        view->setFrameSize(960, 640);
        director()->setGLView(view);
        director()->setAnimationInterval(0.025);
        scene = eng::Scene::create();
        director()->runWithScene(scene);
    }
    void TearDown() override { eng::Engine::reset(); }

    static eng::Director* director() { return eng::Director::getInstance(); }
    static void step(float dt = 0.025f) { director()->step(dt); }

    eng::Scene* scene = nullptr;
};
