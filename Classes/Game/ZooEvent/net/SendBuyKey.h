#pragma once
// Buys a pack of 30 zoo keys (command 24004); empty body.
#include "Network/packet/CPacket.h"

class SendBuyKey : public CPacket {
  public:
    SendBuyKey();
    void putData();
};
