#pragma once
// Takes the item of a slot off the own road-side shop (command 11004).
#include "Game/RoadShop/net/SendSlotRequest.h"
#include "Network/packet/CommandId.h"

class SendRequestRemoveSellingItem : public SendSlotRequest {
  public:
    SendRequestRemoveSellingItem() : SendSlotRequest(cmd::kRemoveSellingItem) {}
};
