#pragma once
// A visitor with an order. The feature adds its own behaviour; until then it has the base behaviour.
#include "Game/BaseNPC.h"

class HumanOrderNPC : public BaseNPC {
  public:
};
