#pragma once
// A member bought an offer (push 23027): buyer id, count, price, item id, buyer avatar, buyer
// name, slot and the payment flag (0: paid in gold).
#include <string>

#include "Network/packet/CPacket.h"

class NotifyBuyItemGuild : public CPacket {
  public:
    NotifyBuyItemGuild(const char* payload, int length);
    void readData();

    int buyerId = 0;
    int count = 0;
    int price = 0;
    std::string itemId;
    std::string buyerAvatar;
    std::string buyerName;
    int slot = 0;
    int paymentFlag = 0;
};
