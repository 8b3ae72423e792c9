#pragma once
// Reply with a farm's coops (command 3001).
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

struct CoopObj {
    std::string typeId;
    int x = 0;
    int y = 0;
    // Animals name their coop by this id.
    int autoId = 0;
    int extra = 0;
};

class ReceiveGetCoopData : public CPacket {
  public:
    ReceiveGetCoopData(const char* payload, int length);
    void readData();

    std::vector<CoopObj> coops;
};
