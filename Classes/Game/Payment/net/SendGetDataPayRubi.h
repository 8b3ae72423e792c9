#pragma once
// Asks for the player's total of paid ruby and the gift boxes already taken (command 1029): the
// filler byte 111.
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"

class SendGetDataPayRubi : public CPacket {
  public:
    SendGetDataPayRubi() : CPacket(1000) {
        setCommandId(cmd::kGetDataPayRubi);
        setControllerId(1);
    }
    void putData() {
        putByte(111);
        pack();
    }
};
