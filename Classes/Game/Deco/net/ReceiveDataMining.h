#pragma once
// The ore a mining tool yielded (command 9011).
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

class ReceiveDataMining : public CPacket {
  public:
    ReceiveDataMining(const char* payload, int length);
    void readData();

    std::vector<std::string> ores;
};
