#pragma once
// The temple house of the layout. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class TempleHouse : public Model {
  public:
    TempleHouse(int typeCode, const std::string& typeId);
    // The rainbow over the temple, shown while a rainbow decoration stands on the farm.
    void showCauVong();
    void hideCauVong();
};
