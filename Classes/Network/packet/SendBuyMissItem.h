#pragma once
// Buys missing items with ruby (command 1009): item id (text), count (int32).
#include <string>

#include "Network/packet/CPacket.h"

class SendBuyMissItem : public CPacket {
  public:
    SendBuyMissItem();
    void putData();

    std::string itemId;
    int count = 0;
};
