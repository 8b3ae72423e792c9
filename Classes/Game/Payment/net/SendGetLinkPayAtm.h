#pragma once
// Asks for the bank-link payment page of a kind (command 1032): "gold" or "ruby".
#include <string>

#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"

class SendGetLinkPayAtm : public CPacket {
  public:
    SendGetLinkPayAtm() : CPacket(1000) {
        setCommandId(cmd::kGetLinkPayAtm);
        setControllerId(1);
    }
    void putData(const std::string& kind) {
        putString(kind);
        pack();
    }
};
