#pragma once
// The silo (9) or the warehouse (10). The feature adds its own behaviour; until then it has the base
// behaviour.
#include <string>

#include "Game/Model.h"

class Stogage : public Model {
  public:
    Stogage(int typeCode, const std::string& typeId);
};
