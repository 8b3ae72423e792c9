#pragma once
// The answer to a finished mine map (command 7015): when the next map arrives.
#include "Network/packet/CPacket.h"

class ReceiveFinishMineMap : public CPacket {
  public:
    ReceiveFinishMineMap(const char* payload, int length);
    void readData();

    // The low 32 bits of the server's time, as every mine timer keeps it.
    int arrivalTime = 0;
};
