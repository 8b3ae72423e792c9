#pragma once
// Asks for the bank-link payment page of a kind (command 1032): "gold" or "ruby".
#include <string>

#include "Network/packet/CPacket.h"

class SendGetLinkPayAtm : public CPacket {
  public:
    SendGetLinkPayAtm() : CPacket(1000) {
        setCommandId(1032);
        setControllerId(1);
    }
    void putData(const std::string& kind) {
        putString(kind);
        pack();
    }
};
