#pragma once
// Collects the honey of a full beehive (command 20005): the beehive index.
#include "Network/packet/CPacket.h"

class SendCollectHoney : public CPacket {
  public:
    SendCollectHoney();
    void putData(int beehiveIndex);
};
