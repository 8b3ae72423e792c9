#pragma once
// A bush flower. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class BushFlowerModel : public Model {
  public:
    BushFlowerModel(int typeCode, const std::string& typeId);
};
