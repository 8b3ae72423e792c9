#pragma once
// The reward packs (command 22020): the packs (int16 count, each an int16 count of items of a string id
// and an int32 count), the chosen prize per pack (int16 count, int32 each, -1 for none) and the
// received mark per pack (int16 count, a flag byte each). The three lengths are not tied together.
#include <vector>

#include "Game/EventVereDaz/RewardInfoItem.h"
#include "Network/packet/CPacket.h"

class ReceiveGetSpinVereDaz : public CPacket {
  public:
    using CPacket::CPacket;
    void readData();

    std::vector<RewardInfoItem> packs;
    std::vector<int> chosen;
    std::vector<bool> received;
};
