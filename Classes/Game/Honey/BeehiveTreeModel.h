#pragma once
// A beehive tree. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class BeehiveTreeModel : public Model {
  public:
    BeehiveTreeModel(int typeCode, const std::string& typeId);
};
