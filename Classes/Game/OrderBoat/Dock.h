#pragma once
// The order-boat dock. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class Dock : public Model {
  public:
    Dock(int typeCode, const std::string& typeId);
    void initDock(long buildStart);
    bool isDoneBuild();
    void visibleArrowFirst();
};
