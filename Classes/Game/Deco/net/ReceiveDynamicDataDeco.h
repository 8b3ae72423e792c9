#pragma once
// Reply with the start times of the placed decorations' effects (command 15004): int n; n x {int auto
// id; int start time}. A server id given twice keeps its first time.
#include <map>

#include "Network/packet/CPacket.h"

class ReceiveDynamicDataDeco : public CPacket {
  public:
    ReceiveDynamicDataDeco(const char* payload, int length);
    void readData();

    std::map<int, long long> startById;
};
