#pragma once
// Answer to 9023: int16 n, then n records of byte server id (type + 1), byte tiers claimed, int32
// progress. The records keep the server id in their type field.
#include <vector>

#include "Game/Achievement/ItemAchivement.h"
#include "Network/packet/CPacket.h"

class ReceiveAchivementData : public CPacket {
  public:
    ReceiveAchivementData(const char* payload, int length) : CPacket(payload, length) {}
    void readData();

    int count = 0;
    std::vector<ItemAchivement> records;
};
