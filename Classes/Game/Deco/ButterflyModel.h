#pragma once
// An ambient butterfly. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class ButterflyModel : public Model {
  public:
    ButterflyModel(int typeCode, const std::string& typeId);
};
