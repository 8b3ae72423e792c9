#pragma once
// Reply to a bought boat (command 17004): the berth index.
#include "Network/packet/CPacket.h"

class ReceiveBuildBoatFishing : public CPacket {
  public:
    ReceiveBuildBoatFishing(const char* payload, int length);
    void readData();

    int index = 0;
};
