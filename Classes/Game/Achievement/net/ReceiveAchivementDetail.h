#pragma once
// Answer to 9025: byte server id, int16 n, n int32 game-clock times of the events counted in the
// achievement's window.
#include <vector>

#include "Network/packet/CPacket.h"

class ReceiveAchivementDetail : public CPacket {
  public:
    ReceiveAchivementDetail(const char* payload, int length) : CPacket(payload, length) {}
    void readData();

    int serverId = 0;
    std::vector<int> times;
};
