#pragma once
// Asks for the amounts of the store products (command 1039): one byte (the client sends 2).
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"

class SendGetInfoIAPPayment : public CPacket {
  public:
    SendGetInfoIAPPayment() : CPacket(2000) {
        setCommandId(cmd::kGetInfoIapPayment);
        setControllerId(1);
    }
    void putData(int value) {
        putByte(value);
        pack();
    }
};
