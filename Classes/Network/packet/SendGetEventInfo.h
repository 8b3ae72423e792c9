#pragma once
// Asks for the payment event (command 1023): body the int 11.
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"

class SendGetEventInfo : public CPacket {
  public:
    SendGetEventInfo() : CPacket(1000) {
        setCommandId(cmd::kGetEventInfo);
        setControllerId(1);
    }
    void putData() {
        putInt(11);
        pack();
    }
};
