// One frame of the game loop over a farm of 500 map objects: every object's tick, the characters and
// the map layer, through Game::updateTime.
#include <benchmark/benchmark.h>

#include "Game.h"
#include "Game/GameWorld.h"
#include "Game/Model.h"
#include "Game/ObjectPoolMgr.h"
#include "SingletonBase.h"
#include "Utility/DataMgr.h"
#include "Utility/ScreenUtils.h"
#include "engine/eng.h"

namespace {

void BM_GameUpdateTimeFarmOf500(benchmark::State& state) {
    eng::Engine::reset();
    eng::GLView* view = eng::GLView::create();
    view->setFrameSize(960, 640);
    eng::Director::getInstance()->setGLView(view);
    ScreenUtils::share()->setupScreenScale();
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    dataMgr = new DataMgr();
    objectPoolMgr = new ObjectPoolMgr();
    game = new Game();
    game->world = new GameWorld();
    GameWorld* world = game->world;
    scene->addChild(world->getMapLayer());
    const int kinds[] = {2, 3, 5, 8, 13};
    int placed = 0;
    for (int y = -16; y < 32 && placed < 500; y += 2) {
        for (int x = -16; x < 32 && placed < 500; x += 2, ++placed) {
            Model* model = world->createModel(kinds[placed % 5], "kind" + std::to_string(placed % 7));
            model->setPosLogic(eng::Point(x, y));
            model->setPostionFromLogicPos(eng::Point(x, y));
            world->addModel(model);
        }
    }
    for (int id = 1; id <= 10; ++id) world->createNpc(id);
    // A held object refreshes its depth every frame.
    world->holdModel(world->getModels().front());
    for (auto _ : state) game->updateTime(1.0f / 60);
    state.counters["objects"] = static_cast<double>(world->getModels().size());
    delete game;
    game = nullptr;
    delete objectPoolMgr;
    objectPoolMgr = nullptr;
    delete dataMgr;
    dataMgr = nullptr;
    SingletonBase::destroyAll();
    eng::Engine::reset();
}
BENCHMARK(BM_GameUpdateTimeFarmOf500)->Unit(benchmark::kMicrosecond);

}  // namespace
