// One whole frame of the stand-in server's farm once it is loaded, on a 960 x 640 view: the game's
// frame update, the director's step (scheduler, actions, the visit of the farm's scene) and the
// renderer's batching and GL command submission up to the finished frame (llvmpipe here). Beside it
// the same frame drawn into the null sink, which leaves out only the renderer.
#include <benchmark/benchmark.h>

#include <memory>

#include "Game.h"
#include "Game/GameWorld.h"
#include "StandinSession.h"
#include "engine/eng.h"
#include "engine/gl/GLContext.h"
#include "engine/render/Renderer.h"

namespace {

// Arg 1 draws through GL, arg 0 into the null sink.
void BM_StandinFarmFrame(benchmark::State& state) {
    bench::StandinSession session;
    if (!session.loaded) {
        state.SkipWithError("the stand-in farm did not load");
        return;
    }
    std::unique_ptr<eng::GLContext> context;
    if (state.range(0)) {
        context = eng::GLContext::create(960, 640);
        if (!context || !context->makeCurrent()) {
            state.SkipWithError("no GL context");
            return;
        }
    }
    eng::Renderer renderer(context.get());
    eng::Director::getInstance()->setRenderer(&renderer);
    // Textures, programs and the first animation frames are made on the first frames: not timed.
    for (int i = 0; i < 20; ++i) bench::StandinSession::frame(renderer);
    for (auto _ : state) bench::StandinSession::frame(renderer);
    state.counters["objects"] = static_cast<double>(game->world->getModels().size());
    state.counters["quads"] = static_cast<double>(renderer.stats().quads);
    state.counters["draw_calls"] = static_cast<double>(renderer.stats().drawCalls);
    eng::Director::getInstance()->setRenderer(nullptr);
}
BENCHMARK(BM_StandinFarmFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("gl")
    ->MinWarmUpTime(0.2)
    ->MinTime(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
