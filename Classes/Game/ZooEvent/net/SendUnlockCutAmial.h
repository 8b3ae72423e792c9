#pragma once
// Starts building the zoo gate (command 24005): 1 when the missing gold was bought with rubies.
#include "Network/packet/CPacket.h"

class SendUnlockCutAmial : public CPacket {
  public:
    SendUnlockCutAmial();
    void putData(bool useGem);
};
