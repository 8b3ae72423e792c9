#pragma once
// Cuts down a dead fruit tree (command 8004): int32 the tree's server id, byte 1 when the cut item was
// just bought with ruby. The answer is not read: the tree is gone locally already.
#include "Network/packet/CPacket.h"

class SendCutFruitTree : public CPacket {
  public:
    SendCutFruitTree();
    void putData(bool boughtWithRuby);

    int autoId = -1;
};
