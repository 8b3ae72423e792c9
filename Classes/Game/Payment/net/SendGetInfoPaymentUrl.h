#pragma once
// Asks for the payment switches (command 1038): body the int 123.
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"

class SendGetInfoPaymentUrl : public CPacket {
  public:
    SendGetInfoPaymentUrl() : CPacket(1000) {
        setCommandId(cmd::kGetInfoPaymentUrl);
        setControllerId(1);
    }
    void putData() {
        putInt(123);
        pack();
    }
};
