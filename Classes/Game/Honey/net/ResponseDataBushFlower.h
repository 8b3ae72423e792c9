#pragma once
// The farm's bush flowers (command 20011): a count, then each flower's nectar, an unused value, logic
// position and auto id.
#include <vector>

#include "Network/packet/CPacket.h"

struct Bush_Flower_Data {
    int nectar = 0;
    int x = 0;
    int y = 0;
    int autoId = 0;
};

class ResponseDataBushFlower : public CPacket {
  public:
    ResponseDataBushFlower(const char* payload, int length);
    // A body that runs short marks the buffer (readPastEnd) and the consumer drops it.
    void readData();

    std::vector<Bush_Flower_Data> flowers;
};
