#pragma once
// The dog-care house. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class DogCare : public Model {
  public:
    DogCare(int typeCode, const std::string& typeId);
};
