#pragma once
// The new food of the next feeding (command 22015): the food's string id and int32 count, then the weight one
// feeding adds (int32).
#include "Game/EventVereDaz/ProductObject.h"
#include "Network/packet/CPacket.h"

class ReceiveChangeVereDazFood : public CPacket {
  public:
    using CPacket::CPacket;
    void readData();

    ProductObject food;
    int foodWeight = 0;
};
