#pragma once
// The answer to a crate fill: byte crate index, byte bought with ruby, as they were sent.
#include "Network/packet/CPacket.h"

class ReceiveCrateResult : public CPacket {
  public:
    ReceiveCrateResult(const char* payload, int length);
    void readData();

    int index = 0;
    int bought = 0;
    bool namesCrate = false;  // index and bought were in the body
};
