#pragma once
// Spins the lucky wheel (command 9021): one flag byte, always 0 from the wheel.
#include "Network/packet/CPacket.h"

class SendSpinCar : public CPacket {
  public:
    SendSpinCar();
    void putData(bool flag);
};
