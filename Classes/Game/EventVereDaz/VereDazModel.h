#pragma once
// The weekly-event model. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class VereDazModel : public Model {
  public:
    VereDazModel(int typeCode, const std::string& typeId);
};
