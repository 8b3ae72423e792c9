#pragma once
// Reply to a boat sent out (command 17005): the berth index and the tool of the trip.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveSailOut : public CPacket {
  public:
    ReceiveSailOut(const char* payload, int length);
    void readData();

    int index = 0;
    std::string tool;
};
