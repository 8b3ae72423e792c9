#pragma once
// Buys the boat of a berth (command 17004): the berth index.
#include "Network/packet/CPacket.h"

class SendBuildBoatFishing : public CPacket {
  public:
    SendBuildBoatFishing();
    void putData(int index);
};
