/*
 * Keeps the engine running without a game: launching gives the director the shared view and an
 * empty scene to step every 0.025 s, and the background and foreground callbacks stop and restart
 * that stepping.
 */
#include "FallbackApplication.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/node/Scene.h"

bool FallbackApplication::onLaunchFinished() {
    eng::Director* director = eng::Director::getInstance();
    director->setGLView(eng::GLView::getShared());
    director->setAnimationInterval(0.025);
    director->runWithScene(eng::Scene::create());
    eng::logLevel(eng::LogLevel::Info, "host", "no game application linked: running an empty scene");
    return true;
}

void FallbackApplication::onEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
}

void FallbackApplication::onEnterForeground() {
    eng::Director::getInstance()->startAnimation();
}

// Replaced by the game library's definition when it has one.
__attribute__((weak)) eng::Application* eng::createApplication() {
    // A new object on each call; this file keeps no pointer to it.
    return new FallbackApplication();
}
