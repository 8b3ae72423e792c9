#pragma once
// Asks what the order truck brings (command 10010); the body is one empty text.
#include "Network/packet/CommandId.h"
#include "Network/packet/SendEmptyTextRequest.h"

class SendGetTruckData : public SendEmptyTextRequest {
  public:
    SendGetTruckData() : SendEmptyTextRequest(cmd::kGetTruckData) {}
};
