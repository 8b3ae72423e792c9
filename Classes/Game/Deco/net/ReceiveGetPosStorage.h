#pragma once
// Reply with the tiles of the silo and the warehouse (command 9007).
#include "Network/packet/CPacket.h"

class ReceiveGetPosStorage : public CPacket {
  public:
    ReceiveGetPosStorage(const char* payload, int length);
    void readData();

    int siloX = 0;
    int siloY = 0;
    int wareX = 0;
    int wareY = 0;
};
