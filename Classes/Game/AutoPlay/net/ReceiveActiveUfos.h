#pragma once
// Reply to 20024: the UFO's end time after its activation (the low 32 bits of the 64-bit value).
#include "Network/packet/CPacket.h"

class ReceiveActiveUfos : public CPacket {
  public:
    ReceiveActiveUfos(const char* payload, int length);
    void readData();

    int timeEnd = 0;
};
