#pragma once
// Asks for the next order of a slot (command 10009): byte kind, byte slot, byte paid (1 when the wait was
// ended with ruby).
#include "Network/packet/CPacket.h"

class SendGetNewOrder : public CPacket {
  public:
    SendGetNewOrder();
    void putData(int kind, int slot, int paid);
};
