#pragma once
// The dock's building is finished (command 6008): byte 1 when finished early for ruby.
#include "Network/packet/CommandId.h"
#include "Network/packet/SendByteRequest.h"

class SendFinishBuildDockOrderBoat : public SendByteRequest {
  public:
    SendFinishBuildDockOrderBoat() : SendByteRequest(cmd::kFinishBuildDockOrderBoat) {}
};
