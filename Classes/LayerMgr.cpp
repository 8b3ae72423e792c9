/*
 * Fills a scene with its layers and finds them by index, which equals their position in the list.
 */
#include "LayerMgr.h"

#include "engine/director/Director.h"
#include "engine/node/Scene.h"

LayerMgr* layerMgr = nullptr;

Layer* Layer::create(int index) {
    Layer* layer = new Layer(index);
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

Layer* Layer::create() {
    return create(-1);
}

// Meant to run once: a second call appends, so indices 0 to 7 would still give the first layers.
void LayerMgr::addLayers(eng::Scene* scene) {
    for (int index = 0; index < kLayerCount; ++index) {
        Layer* layer = Layer::create(index);
        // Plain children at z 0: the order of addition is the drawing order.
        scene->addChild(layer);
        // Puts the layer's own (0, 0) on the visible area's lower left corner.
        layer->setPosition(eng::Director::getInstance()->getVisibleOrigin());
        layers.push_back(layer);
    }
}

Layer* LayerMgr::getLayerByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(layers.size())) return nullptr;
    return layers[index];
}
