#pragma once
// The dock's repair is paid (command 6007): byte 1 when the missing gold was bought with ruby.
#include "Network/packet/CommandId.h"
#include "Network/packet/SendByteRequest.h"

class SendBuildDockOrderBoat : public SendByteRequest {
  public:
    SendBuildDockOrderBoat() : SendByteRequest(cmd::kBuildDockOrderBoat) {}
};
