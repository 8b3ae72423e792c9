#pragma once
// The zoo gate. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class ZooGate : public Model {
  public:
    ZooGate(int typeCode, const std::string& typeId);
    // Fixed buildings stand where the layout or the server puts them.
    bool canMoveByControl() override { return false; }
};
