// A tap through the full set of screens: the dispatcher offers it to every surface by layer
// priority, and each hidden screen refuses it at once, until the visible HUD button takes it.
#include <benchmark/benchmark.h>

#include "Game/Hud/GUIMain.h"
#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "LayerMgr.h"
#include "engine/director/Director.h"
#include "engine/director/Engine.h"
#include "engine/director/GLView.h"
#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"
#include "engine/node/Scene.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/TextureCache.h"
#include "engine/touch/TouchDispatcher.h"

namespace {

// Puts the full set of screens on a fresh engine with one visible HUD button, then times a press
// and release sent straight to the touch dispatcher. The director is not stepped, so neither frame
// updates nor drawing enter the figure. Setup runs once, and all iterations tap the same screens.
void setUpScreens() {
    eng::Engine::reset();
    eng::FileUtils::getInstance().setResourceRoot(std::string(FARM_SOURCE_DIR) + "/assets");
    eng::FileUtils::getInstance().setSearchPaths({"common", "960_640"});
    auto* view = eng::GLView::create();
    view->setFrameSize(960, 640);
    eng::Director::getInstance()->setGLView(view);
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("gui_0.plist");
    layerMgr = new LayerMgr();
    layerMgr->addLayers(scene);
    guiMgr = new GUIMgr();
    guiMgr->initGUI();
    // The centre of the 960 x 640 view, and the very point the benchmark taps: move one and the
    // other must follow.
    guiMgr->mainHud->addButton(1, "btn_bg.png")->setPosition(480, 320);
    // No frame runs after this, so a show that relied on actions would make no progress.
    guiMgr->mainHud->showWithoutAnimation();
}

void BM_TapThroughEveryScreen(benchmark::State& state) {
    setUpScreens();
    eng::TouchDispatcher* touches = eng::Director::getInstance()->getTouchDispatcher();
    for (auto _ : state) {
        touches->touchesBegan({{1, eng::Point(480, 320)}});
        // Same touch id as the press, so each iteration ends its own touch before the next begins.
        touches->touchesEnded({{1, eng::Point(480, 320)}});
    }
    state.counters["screens"] = static_cast<double>(guiMgr->getScreenList().size());
    delete guiMgr;
    guiMgr = nullptr;
    delete layerMgr;
    layerMgr = nullptr;
    eng::Engine::reset();
}
BENCHMARK(BM_TapThroughEveryScreen);

}  // namespace
