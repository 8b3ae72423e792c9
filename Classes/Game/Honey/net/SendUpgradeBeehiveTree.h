#pragma once
// Upgrades the beehive tree (command 20006): 0 paid with nectar, 1 paid with ruby.
#include "Network/packet/CPacket.h"

class SendUpgradeBeehiveTree : public CPacket {
  public:
    SendUpgradeBeehiveTree();
    void putData(int boughtWithRuby);
};
