#pragma once
// The road-side shop stand. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class RoadShopModel : public Model {
  public:
    RoadShopModel(int typeCode, const std::string& typeId);
};
