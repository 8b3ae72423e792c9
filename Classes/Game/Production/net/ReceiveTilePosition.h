#pragma once
// A reply whose body is one tile (x, y as int32): the object on that tile took the confirmed action.
#include "Network/packet/CPacket.h"

class ReceiveTilePosition : public CPacket {
  public:
    ReceiveTilePosition(const char* payload, int length);
    void readData();

    int x = 0;
    int y = 0;
    // Whether the body named its tile: a refusal may come as its header alone.
    bool hasTile = false;
};
