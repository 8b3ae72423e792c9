#pragma once
// A member put an item on sale (push 23026): seller id, count, price, item id, expiry, seller
// avatar, seller name and slot.
#include <string>

#include "Network/packet/CPacket.h"

class NotifySellItemGuild : public CPacket {
  public:
    NotifySellItemGuild(const char* payload, int length);
    void readData();

    int sellerId = 0;
    int count = 0;
    int price = 0;
    std::string itemId;
    int timeExpired = 0;
    std::string sellerAvatar;
    std::string sellerName;
    int slot = 0;
};
