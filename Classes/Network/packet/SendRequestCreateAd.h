#pragma once
// Advertises a slot of the own road-side shop in the newspaper (command 11005).
#include "Network/packet/CommandId.h"
#include "Network/packet/SendSlotRequest.h"

class SendRequestCreateAd : public SendSlotRequest {
  public:
    SendRequestCreateAd() : SendSlotRequest(cmd::kCreateAd) {}
};
