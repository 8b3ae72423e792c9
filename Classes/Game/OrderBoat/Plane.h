#pragma once
// The order boat's plane. The feature adds its own behaviour; until then it has the base behaviour.
#include "Game/BaseNPC.h"

class Plane : public BaseNPC {
  public:
};
