#pragma once
// The mine-map train gate. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class TrainGate : public Model {
  public:
    TrainGate(int typeCode, const std::string& typeId);
    void initDock(long buildStart);
    bool isDoneBuild();
    void visibleArrowFirst();
};
