/*
 * Creates autoreleased layers; one whose init fails is deleted and null returned.
 */
#include "Layer.h"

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
