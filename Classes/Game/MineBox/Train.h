#pragma once
// The mine-map train. The feature adds its own behaviour; until then it has the base behaviour.
#include "Game/BaseNPC.h"

class Train : public BaseNPC {
  public:
};
