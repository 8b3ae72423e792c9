#pragma once
// The gift box the server granted (command 1030): its number (signed byte; the first box is 1).
#include "Network/packet/CPacket.h"

class ReceiveGiftPayRubi : public CPacket {
  public:
    ReceiveGiftPayRubi(const char* payload, int length);
    void readData();

    int boxNumber = 0;
};
