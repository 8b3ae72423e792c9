#pragma once
// Reply to a decoration's product collection (command 15003): string the item given; int x; int y
// (the decoration's logic tile).
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveCollectRewardDeco : public CPacket {
  public:
    ReceiveCollectRewardDeco(const char* payload, int length);
    void readData();

    std::string reward;
    int x = 0;
    int y = 0;
};
