#pragma once
// Reply to a buy from another player's road-side shop (command 11003).
#include "Game/RoadShop/net/ReceiveSlotReply.h"

class ReceiveBuyRoadsideItem : public ReceiveSlotReply {
  public:
    using ReceiveSlotReply::ReceiveSlotReply;
};
