#pragma once
// Reply to a finished construction (command 5006): the machine's auto id (unused) and tile.
#include "Network/packet/CPacket.h"

class ReceiveFinishBuildMachine : public CPacket {
  public:
    ReceiveFinishBuildMachine(const char* payload, int length);
    void readData();

    int autoId = 0;
    int x = 0;
    int y = 0;
};
