#pragma once
// Tells the server the truck's reward was collected (command 10011); the body is one empty text.
#include "Network/packet/CommandId.h"
#include "Network/packet/SendEmptyTextRequest.h"

class SendReceiveTruckBonus : public SendEmptyTextRequest {
  public:
    SendReceiveTruckBonus() : SendEmptyTextRequest(cmd::kReceiveTruckBonus) {}
};
