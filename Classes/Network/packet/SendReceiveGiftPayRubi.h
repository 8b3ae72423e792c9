#pragma once
// Claims a ruby-payment gift box (command 1030): the box number (byte; the first box is 1).
#include "Network/packet/CPacket.h"

class SendReceiveGiftPayRubi : public CPacket {
  public:
    SendReceiveGiftPayRubi() : CPacket(1000) {
        setCommandId(1030);
        setControllerId(1);
    }
    void putData(int boxNumber) {
        putByte(boxNumber);
        pack();
    }
};
