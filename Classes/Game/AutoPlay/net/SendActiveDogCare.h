#pragma once
// Request 20023: activates the dog care for the first time.
#include "Network/packet/CPacket.h"

class SendActiveDogCare : public CPacket {
  public:
    SendActiveDogCare();
    void putData();
};
