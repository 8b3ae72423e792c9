#pragma once
// Reply to buying missing items with ruby (command 1009): the item bought and how many.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveBuyMissItemSuccess : public CPacket {
  public:
    ReceiveBuyMissItemSuccess(const char* payload, int length);
    void readData();

    std::string itemId;
    int count = 0;
};
