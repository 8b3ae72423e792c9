#pragma once
// The catch of a boat (commands 17009 and 17010): its entries in the server's order, then the berth index.
#include <vector>

#include "Game/Fishing/OutputObjectBoat.h"
#include "Network/packet/CPacket.h"

class ReceiveGetBoatOutputData : public CPacket {
  public:
    ReceiveGetBoatOutputData(const char* payload, int length);
    void readData();

    std::vector<OutputObjectBoat> items;
    int index = 0;
};
