#pragma once
// Starts the dock's repair (command 17002): whether the missing gold was just bought with ruby.
#include "Network/packet/CPacket.h"

class SendUnlockFishTent : public CPacket {
  public:
    SendUnlockFishTent();
    void putData(bool bought);
};
