#pragma once
// Push: a slot of the own road-side shop was bought (command 11009): slot, buyer id, name, avatar.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveNotifyItemSold : public CPacket {
  public:
    ReceiveNotifyItemSold(const char* payload, int length);
    void readData();

    int slot = -1;
    int buyerId = 0;
    std::string buyerName;
    std::string buyerAvatar;
};
