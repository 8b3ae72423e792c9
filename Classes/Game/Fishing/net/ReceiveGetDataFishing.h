#pragma once
// The fishing data of a farm (command 17001): the dock, the boats and the lobster pool.
#include <vector>

#include "Game/Fishing/FishBoatObject.h"
#include "Network/packet/CPacket.h"

class ReceiveGetDataFishing : public CPacket {
  public:
    ReceiveGetDataFishing(const char* payload, int length);
    void readData();

    long dockBuildTime = -1;
    std::vector<FishBoatObject> boats;
    std::vector<long> slotStarts;
    long poolBuildTime = -1;
    int poolLevel = 0;
    int poolX = 0;
    int poolY = 0;
    bool poolFlip = false;
};
