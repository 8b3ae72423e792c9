// A* across the whole 48 x 48 map with rows of buildings in the way, corner to corner, and towards a
// goal inside a building (the search then explores everything it can reach).
#include <benchmark/benchmark.h>

#include "Game/AStar.h"
#include "WorldBenchFarm.h"

namespace {

// Walls of 2 x 2 buildings every fourth row, each with a gap at alternating ends.
void buildWalls(WorldBenchFarm& farm) {
    for (int y = -13; y < 30; y += 4) {
        const bool gapLeft = ((y + 13) / 4) % 2 == 0;
        for (int x = -16; x < 32; x += 2) {
            if ((gapLeft && x < -12) || (!gapLeft && x >= 28)) continue;
            farm.place(5, "feed_mill", x, y, 2, 2);
        }
    }
}

void BM_AStarAcrossTheMap(benchmark::State& state) {
    WorldBenchFarm farm;
    buildWalls(farm);
    for (auto _ : state) benchmark::DoNotOptimize(AStar::shared()->findPath(-16, -16, 31, 31));
    state.counters["steps"] = static_cast<double>(AStar::shared()->getPath().size());
}
BENCHMARK(BM_AStarAcrossTheMap)->Unit(benchmark::kMicrosecond);

void BM_AStarToABlockedGoal(benchmark::State& state) {
    WorldBenchFarm farm;
    buildWalls(farm);
    for (auto _ : state) benchmark::DoNotOptimize(AStar::shared()->findPath(-16, -16, 0, -13));
}
BENCHMARK(BM_AStarToABlockedGoal)->Unit(benchmark::kMicrosecond);

}  // namespace
