#pragma once
// Reply to the full boat's departure (command 6006).
#include "Game/OrderBoat/net/ReceiveNextBoat.h"

class ReceiveDepartureOrder : public ReceiveNextBoat {
  public:
    using ReceiveNextBoat::ReceiveNextBoat;
};
