// One frame of the UFO's work pass over a farm of 500 map objects: the pass walks the order list (a
// crop, a fruit, a coop good, an animal food and a machine product, 50 of each ordered) and every
// routine walks the world's fields, fruit trees, coops and machines, with the UFO already at its
// target so that each routine works instead of sending it off. After the first pass nothing is left
// to harvest or queue, so the figure is the steady walk.
#include <benchmark/benchmark.h>

#include <string>

#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/AutoPlay/Ufos.h"
#include "Game/NPCAction.h"
#include "Game/Production/Contract.h"
#include "WorldBenchFarm.h"

namespace {

void BM_UfoWorkPassFarmOf500(benchmark::State& state) {
    WorldBenchFarm farm;
    game->currentTime = 1700000000;
    dataMgr->getMyInfo()->addLevel(20);
    Model* temple = farm.place(11, "templeHouse", 10, 4, 4, 4);
    farm.world->setTempleHouse(temple);
    const struct {
        int type;
        const char* id;
    } kinds[] = {
        {2, "crop_wheat"}, {2, "empty_field"}, {3, "chicken_habitat"}, {5, "feed_mill"}, {8, "fruit_apple"}};
    int placed = 0;
    int autoId = 1;
    for (int y = -16; y < 32 && placed < 500; y += 2) {
        for (int x = -16; x < 32 && placed < 500; x += 2) {
            const auto& kind = kinds[placed % 5];
            Model* model = farm.place(kind.type, kind.id, x, y, 1, 1);
            if (!model) continue;
            model->setAutoId(autoId++);
            if (kind.type == 2 && std::string(kind.id) == "crop_wheat") {
                auto contract = std::make_unique<Contract>();
                contract->setDuration(60);
                contract->setStartTime(game->currentTime - 61);
                static_cast<NPCAction*>(model)->setContract(std::move(contract));
            }
            ++placed;
        }
    }
    farm.world->createUfosAndDogCare();
    Ufos* ufo = farm.world->getUfos();
    AutoPlayObject* service = AutoPlayObject::share();
    service->putItemConfigToMap();
    const char* const orders[] = {"crop_wheat", "fruit_apple", "good_egg", "food_chicken", "product_bread"};
    farm.world->updateTime(0.025f);
    for (auto _ : state) {
        for (const char* item : orders) service->doOrderItemAuto(item, 50);
        ufo->setStateToDoAuto(UFOS_ARRIVED);
        service->setDoingAuto(false);
        service->doAuto();
    }
    state.counters["objects"] = static_cast<double>(farm.world->getModels().size());
}
BENCHMARK(BM_UfoWorkPassFarmOf500)->Unit(benchmark::kMicrosecond);

}  // namespace
