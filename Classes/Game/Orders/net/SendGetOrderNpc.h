#pragma once
// Asks for one kind of orders (command 10001): byte kind, 1 visitors, 2 the truck board.
#include "Network/packet/CPacket.h"

class SendGetOrderNpc : public CPacket {
  public:
    SendGetOrderNpc();
    void putData(int kind);
};
