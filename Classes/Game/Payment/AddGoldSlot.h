#pragma once
// A gold pack of the gold pack window.
#include "Game/Payment/AddPackSlot.h"

class AddGoldSlot : public AddPackSlot {
  public:
    explicit AddGoldSlot(int packIndex) : AddPackSlot(true) { initWithType(packIndex); }
};
