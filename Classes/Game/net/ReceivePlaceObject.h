#pragma once
// Reply to a placement (command 9001): int server id, int x, int y of the placed object's tile.
#include "Network/packet/CPacket.h"

class ReceivePlaceObject : public CPacket {
  public:
    ReceivePlaceObject(const char* payload, int length);
    // False when the body is shorter than its three ints.
    bool readData();

    int autoId = -1;
    int x = 0;
    int y = 0;
};
