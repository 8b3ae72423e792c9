#pragma once
// Reply to a forgotten road-side shop lock (command 1063): int64 end of the wait, game-clock seconds.
#include "Network/packet/CPacket.h"

class ReceiveForgetPassShop : public CPacket {
  public:
    ReceiveForgetPassShop(const char* payload, int length);
    void readData();

    long long waitEnd = 0;
};
