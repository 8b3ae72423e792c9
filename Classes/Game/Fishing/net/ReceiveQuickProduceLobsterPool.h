#pragma once
// Reply to a lobster cooked at once (command 17015): the queue slot.
#include "Network/packet/CPacket.h"

class ReceiveQuickProduceLobsterPool : public CPacket {
  public:
    ReceiveQuickProduceLobsterPool(const char* payload, int length);
    void readData();

    int slot = 0;
};
