#pragma once
// Revives a dead fruit tree for one more big crop (command 8007): int32 the tree's server id, then a
// byte the tree always sends as 0 (the revive item is never bought with ruby). The answer is not read.
#include "Network/packet/CPacket.h"

class SendReviveFruitTree : public CPacket {
  public:
    SendReviveFruitTree();
    void putData(bool boughtWithRuby);

    int autoId = -1;
};
