#pragma once
// A production machine with its queue. The feature adds its own behaviour; until then it has the base
// behaviour.
#include "Game/Model.h"

class Machine : public Model {
  public:
    void processSpeedUpBuilding();
    void processDoneBuild();
};
