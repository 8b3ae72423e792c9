// The land expansion's hot paths: the map-window and locked-land test that path finding and placement
// ask for every tile, and the rebuild of the locked land (tile sprites, pieces, grid) at a farm load.
#include <benchmark/benchmark.h>

#include "Game/Expansion/ExpansionMgr.h"
#include "WorldBenchFarm.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace {

void BM_WalkableTestOverTheWholeWindow(benchmark::State& state) {
    WorldBenchFarm farm;
    ExpansionMgr* mgr = ExpansionMgr::shared();
    mgr->processDataOpened({});
    int walkable = 0;
    for (auto _ : state) {
        walkable = 0;
        for (int x = -16; x < 32; ++x)
            for (int y = -16; y < 32; ++y) {
                const eng::Point tile(static_cast<float>(x), static_cast<float>(y));
                walkable += mgr->isTileInMap(tile) && !mgr->isTileInExpansion(tile);
            }
        benchmark::DoNotOptimize(walkable);
    }
    state.counters["open tiles"] = walkable;
}
BENCHMARK(BM_WalkableTestOverTheWholeWindow)->Unit(benchmark::kMicrosecond);

void BM_RebuildTheLockedLand(benchmark::State& state) {
    WorldBenchFarm farm;
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("game_map.plist");
    ExpansionMgr* mgr = ExpansionMgr::shared();
    for (auto _ : state) mgr->processDataOpened({});
    state.counters["locked parts"] = static_cast<double>(mgr->getLockedParts().size());
}
BENCHMARK(BM_RebuildTheLockedLand)->Unit(benchmark::kMicrosecond);

}  // namespace
