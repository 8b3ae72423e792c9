#pragma once
// Reply to 22006: short n and n gifts of the bag bought (string item id, int count); error byte set:
// the exchange was refused.
#include <vector>

#include "Game/ChristmasEvent/BonusObjectNoel.h"
#include "Network/packet/CPacket.h"

class ReceiveNoelSelectBonus : public CPacket {
  public:
    ReceiveNoelSelectBonus(const char* payload, int length) : CPacket(payload, length) {}
    void readData();

    std::vector<BonusObjectNoel> gifts;
};
