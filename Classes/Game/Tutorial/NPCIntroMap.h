#pragma once
// The tutorial guide on the map. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class NPCIntroMap : public Model {
  public:
    NPCIntroMap(int typeCode, const std::string& typeId);
};
