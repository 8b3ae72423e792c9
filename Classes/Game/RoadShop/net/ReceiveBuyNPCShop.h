#pragma once
// Reply to a buy from the built-in neighbour's road-side shop (command 11010).
#include "Game/RoadShop/net/ReceiveSlotReply.h"

class ReceiveBuyNPCShop : public ReceiveSlotReply {
  public:
    using ReceiveSlotReply::ReceiveSlotReply;
};
