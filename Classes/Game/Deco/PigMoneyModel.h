#pragma once
// The money pig. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class PigMoneyModel : public Model {
  public:
    PigMoneyModel(int typeCode, const std::string& typeId);
    // Fixed buildings stand where the layout or the server puts them.
    bool canMoveByControl() override { return false; }
};
