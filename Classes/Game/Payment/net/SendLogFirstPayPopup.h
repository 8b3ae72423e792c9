#pragma once
// Tells the server how often the first-payment offer was shown (command 1057): the count (int32).
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"

class SendLogFirstPayPopup : public CPacket {
  public:
    SendLogFirstPayPopup() : CPacket(1000) {
        setCommandId(cmd::kLogFirstPayPopup);
        setControllerId(1);
    }
    void putData(int shownCount) {
        putInt(shownCount);
        pack();
    }
};
