#pragma once
// Takes the item of a slot off the own road-side shop (command 11004).
#include "Network/packet/CommandId.h"
#include "Network/packet/SendSlotRequest.h"

class SendRequestRemoveSellingItem : public SendSlotRequest {
  public:
    SendRequestRemoveSellingItem() : SendSlotRequest(cmd::kRemoveSellingItem) {}
};
