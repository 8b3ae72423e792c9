#pragma once
// Reply to a placement (command 9001): int server id, int x, int y of the placed object's tile.
#include "Network/packet/CPacket.h"

class ReceivePlaceObject : public CPacket {
  public:
    ReceivePlaceObject(const char* payload, int length);
    // A body shorter than its three ints marks the reply short (readReply drops it).
    void readData();

    int autoId = -1;
    int x = 0;
    int y = 0;
};
