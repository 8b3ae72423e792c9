#pragma once
// A ruby pack of the ruby pack window.
#include "Game/Payment/AddPackSlot.h"

class AddRubySlot : public AddPackSlot {
  public:
    explicit AddRubySlot(int packIndex) : AddPackSlot(false) { initWithType(packIndex); }
};
