#pragma once
// The seller collects the price of an offer (command 23020): its slot.
#include "Network/packet/CPacket.h"

class ReceiveGetMoneyShopGuild : public CPacket {
  public:
    ReceiveGetMoneyShopGuild(const char* payload, int length);
    void readData();

    int slot = 0;
};
