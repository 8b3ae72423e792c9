#pragma once
// The answer to the ranking reward claim: the first food of the new week (command 22019): the food's string
// id and int32 count, then the weight one feeding adds (int32).
#include "Game/EventVereDaz/ProductObject.h"
#include "Network/packet/CPacket.h"

class ReceiveClaimReward : public CPacket {
  public:
    using CPacket::CPacket;
    void readData();

    ProductObject food;
    int foodWeight = 0;
};
