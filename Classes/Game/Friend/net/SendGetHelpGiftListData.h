#pragma once
// Asks for the help-gift wheel's gifts (command 20001, empty body).
#include "Network/packet/CPacket.h"

class SendGetHelpGiftListData : public CPacket {
  public:
    SendGetHelpGiftListData();
    void putData();
};
