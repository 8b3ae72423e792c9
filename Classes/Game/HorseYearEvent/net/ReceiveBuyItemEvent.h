#pragma once
// Reply to 22009: the item bought and the number to add to its stock.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveBuyItemEvent : public CPacket {
  public:
    ReceiveBuyItemEvent(const char* payload, int length) : CPacket(payload, length) {}
    void readData();

    std::string itemId;
    int count = 0;
};
