#pragma once
// Tells the server that the forgotten-password wait is over (command 1066): int 11. The reply is its
// header alone.
#include "Network/packet/CPacket.h"

class SendDoneTimeForgetPass : public CPacket {
  public:
    SendDoneTimeForgetPass();
    void putData();
};
