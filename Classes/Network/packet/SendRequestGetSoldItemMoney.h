#pragma once
// Collects the gold of a sold slot of the own road-side shop (command 11006).
#include "Network/packet/CommandId.h"
#include "Network/packet/SendSlotRequest.h"

class SendRequestGetSoldItemMoney : public SendSlotRequest {
  public:
    SendRequestGetSoldItemMoney() : SendSlotRequest(cmd::kGetSoldItemMoney) {}
};
