#pragma once
// The beehive tree was upgraded (command 20006): tree auto id, index of the new beehive.
#include "Network/packet/CPacket.h"

class ResponseUpgradeBeehive : public CPacket {
  public:
    ResponseUpgradeBeehive(const char* payload, int length);
    void readData();

    int treeAutoId = -1;
    int beehiveIndex = -1;
};
