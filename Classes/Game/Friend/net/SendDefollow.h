#pragma once
// Request to stop following a player (command 12008), by user id. No answer is read.
#include "Network/packet/CommandId.h"
#include "Network/packet/SendUserIdRequest.h"

class SendDefollow : public SendUserIdRequest {
  public:
    SendDefollow() : SendUserIdRequest(cmd::kDefollow) {}
};
