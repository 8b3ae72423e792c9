#pragma once
// Reply to 11011: the hire's end on the game clock (the low 32 bits of the 64-bit value).
#include "Network/packet/CPacket.h"

class ReceiveHireZava : public CPacket {
  public:
    ReceiveHireZava(const char* payload, int length);
    void readData();

    int timeExpire = 0;
};
