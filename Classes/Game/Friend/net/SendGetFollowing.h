#pragma once
// Request for the players the own player follows (command 12006).
#include "Network/packet/CommandId.h"
#include "Network/packet/SendByteMarkerRequest.h"

class SendGetFollowing : public SendByteMarkerRequest {
  public:
    SendGetFollowing() : SendByteMarkerRequest(cmd::kGetFollowing) {}
};
