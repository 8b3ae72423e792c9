#pragma once
// Request for the players who follow the own player (command 12007).
#include "Network/packet/CommandId.h"
#include "Network/packet/SendByteMarkerRequest.h"

class SendGetFollower : public SendByteMarkerRequest {
  public:
    SendGetFollower() : SendByteMarkerRequest(cmd::kGetFollower) {}
};
