#pragma once
// Asks for the lucky spin car's state (command 9020); the body is the fixed value the server expects.
#include "Network/packet/CPacket.h"

class SendGetSpinCar : public CPacket {
  public:
    SendGetSpinCar();
    void putData();
};
