#pragma once
// Asks for the running sell-off deal (command 18003): the fixed int32 123.
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"

class SendGetInfoPackageSellOff : public CPacket {
  public:
    SendGetInfoPackageSellOff() : CPacket(1000) {
        setCommandId(cmd::kGetInfoPackageSellOff);
        setControllerId(1);
    }
    void putData() {
        putInt(123);
        pack();
    }
};
