#pragma once
// A road-side shop request whose whole body is one slot number (int8).
#include "Network/packet/CPacket.h"

class SendSlotRequest : public CPacket {
  public:
    explicit SendSlotRequest(int command);
    void putData(char slot);
};
