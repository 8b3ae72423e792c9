// One frame of 30 playing animation nodes of the package: bone arithmetic and quad writing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchScene.h"
#include "Game.h"
#include "Libs/QELAnimation/QELAnimation.h"

namespace {

// Loads the tables and skeletons once, untimed, then spreads 30 nodes over six kinds and times
// them. Update and draw are called on each node directly, so the director's step and scene visit
// stay out of the figure. The globals made here are released at the end, after the loop's last use
// of the nodes.
void BM_ThirtyAnimationsOneFrame(benchmark::State& state) {
    eng::Scene* scene = bench::freshScene();
    Game::wireLowerLayers();  // as the game does at start-up
    config = new Config();
    config->readAllConfig();
    animationMgr = new FlashAnimationMgr();
    animationMgr->loadData();
    const char* kinds[] = {"cow", "chicken", "feed_mill", "Npc_1", "Car", "tree_apple"};
    // Paired with kinds by index: node 7 gives 7 % 6 = 1, a chicken playing idle.
    const char* moves[] = {"idle", "idle", "loop", "Walk", "car1_1", "big_idle"};
    std::vector<QELAnimation*> nodes;
    for (int i = 0; i < 30; ++i) {
        QELAnimation* node = animationMgr->createAnimationA(kinds[i % 6], false);
        scene->addChild(node);
        node->setPosition(eng::Point(30.0f * i, 20.0f * (i % 5)));
        node->play(moves[i % 6], -1, -1, 1);
        nodes.push_back(node);
    }
    for (QELAnimation* node : nodes) node->update(0.025f);
    for (auto _ : state) {
        for (QELAnimation* node : nodes) {
            node->update(0.025f);
            node->draw(nullptr, eng::AffineTransform::identity());
        }
        benchmark::ClobberMemory();
    }
    // Counts nodes, so the reported rate is animations per second, not frames.
    state.SetItemsProcessed(state.iterations() * 30);
    bench::releaseGlobals();
}
BENCHMARK(BM_ThirtyAnimationsOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
