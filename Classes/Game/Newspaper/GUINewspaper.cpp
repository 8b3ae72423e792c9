#include "Game/Newspaper/GUINewspaper.h"

GUINewspaper* GUINewspaper::create() {
    auto* layer = new GUINewspaper();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
