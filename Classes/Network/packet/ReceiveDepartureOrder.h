#pragma once
// Reply to the full boat's departure (command 6006).
#include "Network/packet/ReceiveNextBoat.h"

class ReceiveDepartureOrder : public ReceiveNextBoat {
  public:
    using ReceiveNextBoat::ReceiveNextBoat;
};
