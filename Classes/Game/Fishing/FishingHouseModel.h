#pragma once
// The fishing house. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class FishingHouseModel : public Model {
  public:
    FishingHouseModel(int typeCode, const std::string& typeId);
};
