// The eight layers stack in index order in the root scene.
#include <gtest/gtest.h>

#include "LayerMgr.h"
#include "engine/director/Engine.h"
#include "engine/node/Scene.h"

namespace {

TEST(LayerMgr, StacksEightLayersInIndexOrderAndAnswersNoneOutside) {
    eng::Engine::reset();
    eng::Scene* scene = eng::Scene::create();
    scene->retain();
    LayerMgr mgr;
    mgr.addLayers(scene);

    ASSERT_EQ(scene->getChildrenCount(), 8u);
    for (int i = 0; i < 8; ++i) {
        Layer* layer = mgr.getLayerByIndex(i);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getIndex(), i);
        EXPECT_EQ(scene->getChildren()[i], layer);  // drawn after every lower index
    }
    EXPECT_EQ(mgr.getLayerByIndex(8), nullptr);
    EXPECT_EQ(mgr.getLayerByIndex(-1), nullptr);

    // Whatever the z order inside a layer, layer 7 draws over the loading screen's layer 5.
    eng::Node* box = eng::Node::create();
    eng::Node* loading = eng::Node::create();
    mgr.getLayerByIndex(7)->addChild(box, -100);
    mgr.getLayerByIndex(5)->addChild(loading, 100);
    const auto& order = scene->getChildren();
    auto at = [&](eng::Node* n) {
        return std::find(order.begin(), order.end(), n->getParent()) - order.begin();
    };
    EXPECT_GT(at(box), at(loading));
    scene->release();
    eng::Engine::reset();
}

}  // namespace
