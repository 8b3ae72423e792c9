#pragma once
// Deletes an order (command 10003): byte kind, byte slot.
#include "Network/packet/CPacket.h"

class SendDeleteOrder : public CPacket {
  public:
    SendDeleteOrder();
    void putData(int kind, int slot);
};
