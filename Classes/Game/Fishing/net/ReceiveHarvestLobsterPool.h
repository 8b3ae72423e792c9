#pragma once
// Reply to a harvested lobster (command 17016): the queue slot.
#include "Network/packet/CPacket.h"

class ReceiveHarvestLobsterPool : public CPacket {
  public:
    ReceiveHarvestLobsterPool(const char* payload, int length);
    void readData();

    int slot = 0;
};
