#pragma once
// Request to follow a player (command 12005), by user id. The server sends no answer the client reads.
#include "Network/packet/CommandId.h"
#include "Network/packet/SendUserIdRequest.h"

class SendFollow : public SendUserIdRequest {
  public:
    SendFollow() : SendUserIdRequest(cmd::kFollow) {}
};
