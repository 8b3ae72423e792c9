#pragma once
// A bee was placed (command 20004): bee index, beehive index, tree auto id.
#include "Network/packet/CPacket.h"

class ResponsePlaceBee : public CPacket {
  public:
    ResponsePlaceBee(const char* payload, int length);
    void readData();

    int beeIndex = -1;
    int beehiveIndex = -1;
    int treeAutoId = -1;
};
