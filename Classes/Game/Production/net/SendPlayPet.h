#pragma once
// A sleeping pet was harvested with a tap (command 16007): int pet server id.
#include "Network/packet/CPacket.h"

class SendPlayPet : public CPacket {
  public:
    SendPlayPet();
    void putData(int petAutoId);
};
