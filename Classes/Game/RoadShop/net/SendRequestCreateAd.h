#pragma once
// Advertises a slot of the own road-side shop in the newspaper (command 11005).
#include "Game/RoadShop/net/SendSlotRequest.h"
#include "Network/packet/CommandId.h"

class SendRequestCreateAd : public SendSlotRequest {
  public:
    SendRequestCreateAd() : SendSlotRequest(cmd::kCreateAd) {}
};
