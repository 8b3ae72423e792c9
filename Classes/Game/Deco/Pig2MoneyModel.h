#pragma once
// The second money pig of the layout, the help-gift wheel machine: on the own farm a tap plays its
// "show" and, from level 19, asks for the help-gift spin; below, a floating text says from when.
#include <string>

#include "Game/Model.h"

class Pig2MoneyModel : public Model {
  public:
    static constexpr int kOpenAbove = 18;

    Pig2MoneyModel(int typeCode, const std::string& typeId);
    bool canMoveByControl() override { return false; }
    void doSelected(eng::Touch* touch) override;
};
