#pragma once
// Reply with the opened land parts of the farm on screen (command 7004): int16 n, then n part names.
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

class ReceiveGetExpansionData : public CPacket {
  public:
    ReceiveGetExpansionData(const char* payload, int length);
    void readData();

    // In arrival order.
    std::vector<std::string> parts;
};
