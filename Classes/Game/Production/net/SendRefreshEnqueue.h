#pragma once
// Frees a single machine's product choice for ruby (command 5008).
#include "Game/Production/net/SendMachineRequest.h"
#include "Network/packet/CommandId.h"

class SendRefreshEnqueue : public SendMachineRequest {
  public:
    SendRefreshEnqueue() : SendMachineRequest(cmd::kRefreshEnqueue) {}
};
