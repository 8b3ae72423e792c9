#pragma once
// Reply to 22007: short n and n ranking rows (string farm name, int score, string avatar link, int user
// id), in any order.
#include <vector>

#include "Game/ChristmasEvent/RankingObject.h"
#include "Network/packet/CPacket.h"

class ReceiveNoelRanking : public CPacket {
  public:
    ReceiveNoelRanking(const char* payload, int length) : CPacket(payload, length) {}
    void readData();

    std::vector<RankingObject> rows;
};
