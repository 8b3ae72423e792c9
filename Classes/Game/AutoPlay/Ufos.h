#pragma once
// The auto-play UFO. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class Ufos : public Model {
  public:
    Ufos(int typeCode, const std::string& typeId);
};
