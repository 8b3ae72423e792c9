#pragma once
// Asks to lift a forgotten road-side shop lock after the server's wait (command 1063): byte 1.
// The reply (ReceiveForgetPassShop) carries the end of the wait.
#include "Network/packet/CPacket.h"

class SendForgetPassShop : public CPacket {
  public:
    SendForgetPassShop();
    void putData();
};
