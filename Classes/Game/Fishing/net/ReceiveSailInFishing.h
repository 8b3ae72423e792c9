#pragma once
// Reply to a boat brought back (command 17006): the berth index.
#include "Network/packet/CPacket.h"

class ReceiveSailInFishing : public CPacket {
  public:
    ReceiveSailInFishing(const char* payload, int length);
    void readData();

    int index = 0;
};
