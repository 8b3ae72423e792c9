#pragma once
// The answer to a boat leaving: the next boat's arrival time (int64) and its item ids (int16 n, n texts).
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

class ReceiveNextBoat : public CPacket {
  public:
    ReceiveNextBoat(const char* payload, int length);
    void readData();

    long long arrivalTime = 0;
    std::vector<std::string> nextItems;
};
