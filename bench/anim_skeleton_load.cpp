// Start-up cost of the map skeletons: every armature of the animation table loaded from the package
// (skeleton XML and atlas frame list), as the animation manager does once at start.
#include <benchmark/benchmark.h>

#include "Animation/FlashAnimationMgr.h"
#include "Game.h"
#include "Libs/QELAnimation/BaseFactory.h"
#include "Utility/Config.h"
#include "Utility/ScreenUtils.h"
#include "engine/eng.h"

namespace {

void BM_LoadMapSkeletons(benchmark::State& state) {
    eng::Engine::reset();
    eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {});
    eng::GLView* view = eng::GLView::create();
    view->setFrameSize(960, 640);
    eng::Director::getInstance()->setGLView(view);
    ScreenUtils::share()->setupScreenScale();
    Game::wireLowerLayers();  // as the game does at start-up
    config = new Config();
    config->readAllConfig();
    for (auto _ : state) {
        animationMgr = new FlashAnimationMgr();
        animationMgr->loadData();
        state.PauseTiming();
        delete animationMgr;  // purges the skeletons, so the next round parses again
        animationMgr = nullptr;
        state.ResumeTiming();
    }
    state.counters["armatures"] = static_cast<double>(config->getAnimationConfig().size());
    delete config;
    config = nullptr;
    eng::setLogSink(nullptr);
    eng::Engine::reset();
}
BENCHMARK(BM_LoadMapSkeletons)->Unit(benchmark::kMillisecond);

}  // namespace
