#pragma once
// The lucky box on the map. The feature adds its own behaviour; until then it has the base behaviour.
#include "Game/Model.h"

class LuckyBoxModel : public Model {
  public:
};
