#pragma once
// Declared for the screen manager, which adds it to layer 2; the shop, storage and player trade
// feature builds it.
#include "engine/node/Layer.h"

class GUINewspaper : public eng::Layer {
public:
    static GUINewspaper* create();
};
