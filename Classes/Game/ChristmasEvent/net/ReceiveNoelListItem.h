#pragma once
// Reply to 22003: short n and n food ids (the window's candidates), then a byte (non-zero: the food is
// still to be picked), the food picked so far (may be empty) and the candy one unit of it earns.
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

class ReceiveNoelListItem : public CPacket {
  public:
    ReceiveNoelListItem(const char* payload, int length) : CPacket(payload, length) {}
    void readData();

    std::vector<std::string> foods;
    bool mustSelect = false;
    std::string selected;
    int candyValue = 0;
};
