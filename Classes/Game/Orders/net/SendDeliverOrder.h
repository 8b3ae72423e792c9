#pragma once
// Delivers an order (command 10002): byte kind, byte slot, byte bought (1 when the missing items were
// just bought with ruby).
#include "Network/packet/CPacket.h"

class SendDeliverOrder : public CPacket {
  public:
    SendDeliverOrder();
    void putData(int kind, int slot, int bought);
};
