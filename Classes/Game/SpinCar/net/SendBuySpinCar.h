#pragma once
// Buys one more spin of the lucky wheel with rubies (command 9022); the body is the fixed value the
// server expects.
#include "Network/packet/CPacket.h"

class SendBuySpinCar : public CPacket {
  public:
    SendBuySpinCar();
    void putData();
};
