// Drawing the farm map's ground (16129 grass tiles and the decor) through the renderer, zoomed out,
// with the background culled to the view area, against the same frame with culling undone.
#include <benchmark/benchmark.h>

#include "BenchScene.h"
#include "Game/MapLayer.h"
#include "Game/MapSprite.h"
#include "SingletonBase.h"
#include "engine/eng.h"
#include "engine/image/Image.h"
#include "engine/render/FrameCapture.h"
#include "engine/sprite/SpriteBatchNode.h"

namespace {

MapLayer* makeMap(float scale) {
    eng::Scene* scene = bench::freshScene({"game_0.plist", "game_map.plist"});
    MapLayer* map = MapLayer::create();
    scene->addChild(map);
    map->setScale(scale);
    map->setPosition(eng::Point(-1200 * scale, -900 * scale));
    return map;
}

void drawGround(benchmark::State& state, bool cull) {
    MapLayer* map = makeMap(static_cast<float>(state.range(0)) / 100);
    eng::Image frame;
    if (!eng::FrameCapture::capture(frame)) {
        state.SkipWithError("no GL context");
        return;
    }
    if (!cull) {
        for (eng::Node* grass : map->getGrassBatch()->getChildren()) grass->setVisible(true);
    }
    for (auto _ : state) {
        // Stand-in for one frame's draw of the ground: the batches' quads through the renderer.
        if (cull) map->cullBackground();
        eng::FrameCapture::capture(frame);
    }
    state.counters["quads"] = static_cast<double>(eng::FrameCapture::lastStats().quads);
    eng::FrameCapture::shutdown();
    SingletonBase::destroyAll();
    eng::Engine::reset();
}

void BM_MapGroundCulled(benchmark::State& state) {
    drawGround(state, true);
}
void BM_MapGroundUnculled(benchmark::State& state) {
    drawGround(state, false);
}
BENCHMARK(BM_MapGroundCulled)->Arg(100)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapGroundUnculled)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
