#pragma once
// The answer to a feeding (command 22014): the goat's new weight (int32), the next food (string id,
// int32 count) and the weight one feeding of it adds (int32).
#include "Game/EventVereDaz/ProductObject.h"
#include "Network/packet/CPacket.h"

class ReceiveFeedVereDaz : public CPacket {
  public:
    using CPacket::CPacket;
    void readData();

    int weight = 0;
    ProductObject food;
    int foodWeight = 0;
};
