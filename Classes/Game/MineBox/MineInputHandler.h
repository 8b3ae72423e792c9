#pragma once
// The mine map's touch handler on the touch layer. The feature adds its own behaviour; until then it
// takes no touches.
#include "engine/node/Layer.h"

class MineInputHandler : public eng::Layer {
  public:
    ENG_CREATE_FUNC(MineInputHandler)
    using eng::Layer::init;
};

// Made by the session the first time the mine map opens.
extern MineInputHandler* mineInputHandler;
