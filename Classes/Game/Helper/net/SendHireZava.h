#pragma once
// Request 11011: hires the helper with one of the three hire offers.
#include "Network/packet/CPacket.h"

class SendHireZava : public CPacket {
  public:
    SendHireZava();
    void putData(int index);
};
