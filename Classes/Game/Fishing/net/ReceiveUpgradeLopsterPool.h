#pragma once
// Reply to the lobster pool's upgrade (command 17007): the level reached.
#include "Network/packet/CPacket.h"

class ReceiveUpgradeLopsterPool : public CPacket {
  public:
    ReceiveUpgradeLopsterPool(const char* payload, int length);
    void readData();

    int level = 0;
};
