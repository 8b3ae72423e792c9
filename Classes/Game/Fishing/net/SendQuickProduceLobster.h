#pragma once
// Ends the cooking of a lobster at once for ruby (command 17015): the queue slot.
#include "Network/packet/CPacket.h"

class SendQuickProduceLobster : public CPacket {
  public:
    SendQuickProduceLobster();
    void putData(int slot);
};
