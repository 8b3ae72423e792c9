#pragma once
// Request for the opened land parts of the farm on screen (command 7004), by its owner's user id.
#include "Network/packet/CommandId.h"
#include "Network/packet/SendUserIdRequest.h"

class SendGetExpansionData : public SendUserIdRequest {
  public:
    SendGetExpansionData() : SendUserIdRequest(cmd::kGetExpansionData) {}
};
