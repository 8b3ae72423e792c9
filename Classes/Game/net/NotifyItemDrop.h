#pragma once
// Push: a bonus item dropped on a tile (command 9006): item id (text), count, x, y (int32 each).
#include <string>

#include "Network/packet/CPacket.h"

class NotifyItemDrop : public CPacket {
  public:
    NotifyItemDrop(const char* payload, int length);
    void readData();

    std::string itemId;
    int count = 0;
    int x = 0;
    int y = 0;
};
