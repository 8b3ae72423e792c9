// One frame of the game loop over a farm of 500 map objects: every object's tick, the characters and
// the map layer, through Game::updateTime.
#include <benchmark/benchmark.h>

#include <string>

#include "Game/NPCAction.h"
#include "WorldBenchFarm.h"

namespace {

void BM_GameUpdateTimeFarmOf500(benchmark::State& state) {
    WorldBenchFarm farm;
    const struct {
        int type;
        const char* id;
    } kinds[] = {{2, "empty_field"},
                 {3, "chicken_habitat"},
                 {5, "feed_mill"},
                 {8, "fruit_apple"},
                 {13, "pet_house_dog"}};
    int placed = 0;
    for (int y = -16; y < 32 && placed < 500; y += 2) {
        for (int x = -16; x < 32 && placed < 500; x += 2, ++placed) {
            // Half the fields grow a crop on its timer, the others stand empty.
            const bool crop = kinds[placed % 5].type == 2 && placed % 2 == 0;
            Model* model =
                farm.place(kinds[placed % 5].type, crop ? "crop_wheat" : kinds[placed % 5].id, x, y, 1, 1);
            if (crop && model) static_cast<NPCAction*>(model)->signContract();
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
