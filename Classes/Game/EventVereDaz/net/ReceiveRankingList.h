#pragma once
// The week's weight ranking (command 22017): an int16 count, then per row the user id (int32), name
// (string), weight (int32), avatar link (string) and rank (int32). A rank above 98 is kept as 99.
#include <vector>

#include "Game/EventVereDaz/RankingItem.h"
#include "Network/packet/CPacket.h"

class ReceiveRankingList : public CPacket {
  public:
    static constexpr int kLastRank = 99;

    using CPacket::CPacket;
    void readData();

    std::vector<RankingItem> rows;
};
