#pragma once
// Spins the help-gift wheel: the server picks the gift (command 20002, empty body).
#include "Network/packet/CPacket.h"

class SendSpinHelpGift : public CPacket {
  public:
    SendSpinHelpGift();
    void putData();
};
