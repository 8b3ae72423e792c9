// One frame of the game loop over a farm of 500 map objects: every object's tick, the characters and
// the map layer, through Game::updateTime.
#include <benchmark/benchmark.h>

#include <string>

#include "WorldBenchFarm.h"

namespace {

void BM_GameUpdateTimeFarmOf500(benchmark::State& state) {
    WorldBenchFarm farm;
    const int kinds[] = {2, 3, 5, 8, 13};
    int placed = 0;
    for (int y = -16; y < 32 && placed < 500; y += 2) {
        for (int x = -16; x < 32 && placed < 500; x += 2, ++placed) {
            farm.place(kinds[placed % 5], "kind" + std::to_string(placed % 7), x, y, 1, 1);
        }
    }
    for (int id = 1; id <= 10; ++id) farm.world->createNpc(id);
    // A held object refreshes its depth every frame.
    farm.world->holdModel(farm.world->getModels().front());
    for (auto _ : state) game->updateTime(1.0f / 60);
    state.counters["objects"] = static_cast<double>(farm.world->getModels().size());
}
BENCHMARK(BM_GameUpdateTimeFarmOf500)->Unit(benchmark::kMicrosecond);

}  // namespace
