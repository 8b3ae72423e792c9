#pragma once
// The server's push of an item that digging freed (command 7016): the item ("" or "null" for none),
// its count and the cell it flies from.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveDropItemMineMap : public CPacket {
  public:
    ReceiveDropItemMineMap(const char* payload, int length);
    void readData();

    std::string itemId;
    int count = 0;
    int x = 0;
    int y = 0;
};
