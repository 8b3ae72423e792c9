#pragma once
// Reply to 20023: the dog care's end time after its activation (the low 32 bits of the 64-bit value).
#include "Network/packet/CPacket.h"

class ReceiveActiveDogcare : public CPacket {
  public:
    ReceiveActiveDogcare(const char* payload, int length);
    void readData();

    int timeEnd = 0;
};
