#pragma once
// The reward packs after a shuffle (command 22022): the packs as 22020 sends them, then the chosen
// prize per pack (int16 count, int32 each).
#include <vector>

#include "Game/EventVereDaz/RewardInfoItem.h"
#include "Network/packet/CPacket.h"

class ReceiveSufferSpinVereDaz : public CPacket {
  public:
    using CPacket::CPacket;
    void readData();

    std::vector<RewardInfoItem> packs;
    std::vector<int> chosen;
};
