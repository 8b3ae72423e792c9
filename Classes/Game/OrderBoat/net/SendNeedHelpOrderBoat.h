#pragma once
// The owner asks friends to fill a crate (command 6003): byte crate index.
#include "Network/packet/CommandId.h"
#include "Network/packet/SendByteRequest.h"

class SendNeedHelpOrderBoat : public SendByteRequest {
  public:
    SendNeedHelpOrderBoat() : SendByteRequest(cmd::kNeedHelpOrderBoat) {}
};
