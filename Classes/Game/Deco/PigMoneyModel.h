#pragma once
// The money pig of the layout: an idling animation; a tap shakes it and opens the ruby-spending gift
// screen.
#include <string>

#include "Game/Model.h"

class PigMoneyModel : public Model {
  public:
    PigMoneyModel(int typeCode, const std::string& typeId);
    bool canMoveByControl() override { return false; }
    void doSelected(eng::Touch* touch) override;
};
