#pragma once
// Zava, the hired helper. The feature adds its own behaviour; until then it has the base behaviour.
#include "Game/BaseNPC.h"

class ZavaNpcModel : public BaseNPC {
  public:
};
