#pragma once
// The order truck. The feature adds its own behaviour; until then it has the base behaviour.
#include "Game/BaseNPC.h"

class Car : public BaseNPC {
  public:
};
