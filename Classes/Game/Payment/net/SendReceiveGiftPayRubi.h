#pragma once
// Claims a ruby-payment gift box (command 1030): the box number (byte; the first box is 1).
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"

class SendReceiveGiftPayRubi : public CPacket {
  public:
    SendReceiveGiftPayRubi() : CPacket(1000) {
        setCommandId(cmd::kReceiveGiftPayRubi);
        setControllerId(1);
    }
    void putData(int boxNumber) {
        putByte(boxNumber);
        pack();
    }
};
