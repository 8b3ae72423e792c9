// A* across the whole 48 x 48 map with rows of buildings in the way, corner to corner, and towards a
// goal inside a building (the search then explores everything it can reach).
#include <benchmark/benchmark.h>

#include "Game.h"
#include "Game/AStar.h"
#include "Game/GameWorld.h"
#include "Game/Model.h"
#include "Game/ObjectPoolMgr.h"
#include "SingletonBase.h"
#include "Utility/DataMgr.h"
#include "Utility/ScreenUtils.h"
#include "engine/eng.h"

namespace {

class FarmWithObstacles {
  public:
    FarmWithObstacles() {
        eng::Engine::reset();
        eng::GLView* view = eng::GLView::create();
        view->setFrameSize(960, 640);
        eng::Director::getInstance()->setGLView(view);
        ScreenUtils::share()->setupScreenScale();
        dataMgr = new DataMgr();
        objectPoolMgr = new ObjectPoolMgr();
        game = new Game();
        game->world = new GameWorld();
        // Walls of 2 x 2 buildings every fourth row, each with a gap at alternating ends.
        for (int y = -13; y < 30; y += 4) {
            const bool gapLeft = ((y + 13) / 4) % 2 == 0;
            for (int x = -16; x < 32; x += 2) {
                if ((gapLeft && x < -12) || (!gapLeft && x >= 28)) continue;
                Model* wall = game->world->createModel(5, "wall");
                wall->setPosLogic(eng::Point(x, y));
                wall->setArea(eng::Size(2, 2));
                game->world->addModel(wall);
            }
        }
    }
    ~FarmWithObstacles() {
        delete game;
        game = nullptr;
        delete objectPoolMgr;
        objectPoolMgr = nullptr;
        delete dataMgr;
        dataMgr = nullptr;
        SingletonBase::destroyAll();
        eng::Engine::reset();
    }
};

void BM_AStarAcrossTheMap(benchmark::State& state) {
    FarmWithObstacles farm;
    for (auto _ : state) benchmark::DoNotOptimize(AStar::shared()->findPath(-16, -16, 31, 31));
    state.counters["steps"] = static_cast<double>(AStar::shared()->getPath().size());
}
BENCHMARK(BM_AStarAcrossTheMap)->Unit(benchmark::kMicrosecond);

void BM_AStarToABlockedGoal(benchmark::State& state) {
    FarmWithObstacles farm;
    for (auto _ : state) benchmark::DoNotOptimize(AStar::shared()->findPath(-16, -16, 0, -13));
}
BENCHMARK(BM_AStarToABlockedGoal)->Unit(benchmark::kMicrosecond);

}  // namespace
