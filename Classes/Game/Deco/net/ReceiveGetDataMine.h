#pragma once
// The mine's record (command 9008): the rebuild's start (below 0 ruined, 0 built, otherwise the game
// second it started) and the ore waiting to be collected.
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

class ReceiveGetDataMine : public CPacket {
  public:
    ReceiveGetDataMine(const char* payload, int length);
    void readData();

    // The low 32 bits of the server's value.
    int buildStart = -1;
    std::vector<std::string> ores;
};
