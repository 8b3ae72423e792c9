#pragma once
// The engine as the game's benchmarks start it, and the game's globals let go when they end.
#include <initializer_list>

#include "Animation/FlashAnimationMgr.h"
#include "Game.h"
#include "Game/ObjectPoolMgr.h"
#include "LayerMgr.h"
#include "SingletonBase.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/ScreenUtils.h"
#include "Utility/Utility.h"
#include "engine/eng.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace bench {

// A fresh engine with a 960 x 640 view at the game's screen scale, the sprite sheets given, and a
// running scene.
inline eng::Scene* freshScene(std::initializer_list<const char*> sheets = {}) {
    eng::Engine::reset();
    eng::GLView* view = eng::GLView::create();
    view->setFrameSize(960, 640);
    eng::Director::getInstance()->setGLView(view);
    ScreenUtils::share()->setupScreenScale();
    for (const char* sheet : sheets) eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    return scene;
}

template <class T>
void drop(T*& global) {
    delete global;
    global = nullptr;
}

// Deletes the game's globals a benchmark made (the session first), the singletons, and the engine.
inline void releaseGlobals() {
    drop(game);
    drop(utility);
    drop(objectPoolMgr);
    drop(dataMgr);
    drop(animationMgr);
    drop(config);
    drop(layerMgr);
    SingletonBase::destroyAll();
    eng::Engine::reset();
}

}  // namespace bench
