#pragma once
// The farm map's touch handler on layer 2.
#include "engine/node/Layer.h"

class InputHandler : public eng::Layer {
public:
    ENG_CREATE_FUNC(InputHandler)
    // Hold timer and drag of the held model, every frame.
    void updateTime(float dt);
};

extern InputHandler* inputHandler;
