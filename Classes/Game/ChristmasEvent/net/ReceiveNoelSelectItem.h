#pragma once
// Reply to 22004: the food the server picked and the candy one unit of it earns.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveNoelSelectItem : public CPacket {
  public:
    ReceiveNoelSelectItem(const char* payload, int length) : CPacket(payload, length) {}
    void readData();

    std::string food;
    int candyValue = 0;
};
