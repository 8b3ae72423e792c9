#pragma once
// Reply to 11013: the bought item and how many were bought.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveBuyItemHireZava : public CPacket {
  public:
    ReceiveBuyItemHireZava(const char* payload, int length);
    void readData();

    std::string itemId;
    int count = 0;
};
