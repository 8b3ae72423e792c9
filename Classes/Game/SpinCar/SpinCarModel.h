#pragma once
// The lucky-spin car. The feature adds its own behaviour; until then it has the base behaviour.
#include "Game/BaseNPC.h"

class SpinCarModel : public BaseNPC {
  public:
};
