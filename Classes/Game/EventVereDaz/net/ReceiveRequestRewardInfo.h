#pragma once
// The reward tier of each rank (command 22018), tier 0 for rank 1: an int16 count of tiers, each an
// int16 count of items of a string id and an int32 count.
#include <vector>

#include "Game/EventVereDaz/RewardInfoItem.h"
#include "Network/packet/CPacket.h"

class ReceiveRequestRewardInfo : public CPacket {
  public:
    using CPacket::CPacket;
    void readData();

    std::vector<RewardInfoItem> tiers;
};
