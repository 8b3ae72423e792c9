#pragma once
// Request for the profile of the player whose farm is shown (command 1015), by user id.
#include "Network/packet/CommandId.h"
#include "Network/packet/SendUserIdRequest.h"

class SendGetPlayerInfoSocial : public SendUserIdRequest {
  public:
    SendGetPlayerInfoSocial() : SendUserIdRequest(cmd::kGetPlayerInfoSocial) {}
};
