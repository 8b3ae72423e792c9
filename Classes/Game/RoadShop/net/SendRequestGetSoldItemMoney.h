#pragma once
// Collects the gold of a sold slot of the own road-side shop (command 11006).
#include "Game/RoadShop/net/SendSlotRequest.h"
#include "Network/packet/CommandId.h"

class SendRequestGetSoldItemMoney : public SendSlotRequest {
  public:
    SendRequestGetSoldItemMoney() : SendSlotRequest(cmd::kGetSoldItemMoney) {}
};
