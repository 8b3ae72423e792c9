#pragma once
// Push with the fruit groups of one fruit tree (command 8006); a refused one carries no body.
#include <vector>

#include "Game/Production/net/FruitGroup.h"
#include "Network/packet/CPacket.h"

class ReceiveGetGroupFruitData : public CPacket {
  public:
    ReceiveGetGroupFruitData(const char* payload, int length);
    void readData();

    int autoId = 0;
    int x = 0;
    int y = 0;
    std::vector<FruitGroup> groups;
};
