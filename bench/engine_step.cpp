// One director step over a tree of 20,000 sprite-like nodes (colour, anchor, size) in 100 layers,
// with 1,000 actions running: the per-frame cost of the scene graph before any drawing.
#include <benchmark/benchmark.h>

#include "engine/eng.h"

namespace {

// Builds a fixed scene graph on a fresh engine and times the director's step over it. The builder
// returns nothing: the benchmark picks the tree up through the director singleton, so it must run
// before the director is fetched. Positions, depths and actions derive from a running node number,
// which makes each run the same.
void buildScene(int nodes, int actions) {
    eng::Engine::reset();
    eng::GLView* view = eng::GLView::create();
    view->setFrameSize(960, 640);
    eng::Director* director = eng::Director::getInstance();
    director->setGLView(view);
    director->setAnimationInterval(0.025);
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    const int layers = 100;
    int made = 0, running = 0;
    for (int l = 0; l < layers; ++l) {
        eng::Layer* layer = eng::Layer::create();
        scene->addChild(layer, l);
        for (int i = 0; i < nodes / layers; ++i, ++made) {
            eng::ColorNode* n = eng::ColorNode::create();
            n->setContentSize(eng::Size(32, 32));
            n->setAnchorPoint(eng::Point(0.5f, 0.5f));
            n->setPosition(static_cast<float>((made * 37) % 960), static_cast<float>((made * 53) % 640));
            layer->addChild(n, -900000 + (made % 200));
            // With 20,000 nodes and 1,000 actions, each 20th node qualifies and takes two, so the
            // budget is spent at node 9,980 and only the first 50 layers hold moving nodes.
            // Actions must not outnumber nodes, or the divisor becomes 0.
            if (running < actions && made % (nodes / actions) == 0) {
                auto* move = eng::MoveBy::create(0.75f, eng::Point(10, 5));
                auto* tint = eng::TintBy::create(0.75f, -127, -127, -127);
                // Each move is followed by its reverse, so a node returns to its start every 1.5
                // seconds and does not drift, however many steps are run.
                n->runAction(
                    eng::RepeatForever::create(eng::Sequence::create(move, move->reverse(), nullptr)));
                n->runAction(
                    eng::RepeatForever::create(eng::Sequence::create(tint, tint->reverse(), nullptr)));
                running += 2;
            }
        }
    }
    director->step();  // drains the pool and lets the actions start
}

void BM_DirectorStep(benchmark::State& state) {
    buildScene(20000, 1000);
    eng::Director* director = eng::Director::getInstance();
    for (auto _ : state) director->step(0.025f);
    state.counters["actions"] = static_cast<double>(director->getActionManager()->getTotalActionCount());
    eng::Engine::reset();
}
BENCHMARK(BM_DirectorStep)->Unit(benchmark::kMicrosecond);

}  // namespace
