#pragma once
// Request for the own farm's coops (command 3001).
#include "Network/packet/CommandId.h"
#include "Network/packet/SendEmptyTextRequest.h"

class SendGetCoopData : public SendEmptyTextRequest {
  public:
    SendGetCoopData() : SendEmptyTextRequest(cmd::kGetCoopData) {}
};
