#pragma once
// Collects the price of a sold offer (command 23020): int32 slot.
#include "Network/packet/CPacket.h"

class SendGetMoneyShop : public CPacket {
  public:
    SendGetMoneyShop();
    void putData(int slot);
};
