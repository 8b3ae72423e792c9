#pragma once
// Fills a beehive at once with ruby (command 20012): the beehive index. The tree id is not on the wire.
#include "Network/packet/CPacket.h"

class SendQuickFullNectar : public CPacket {
  public:
    SendQuickFullNectar();
    void putData(int treeAutoId, int beehiveIndex);
};
