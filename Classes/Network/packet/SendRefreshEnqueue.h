#pragma once
// Frees a single machine's product choice for ruby (command 5008).
#include "Network/packet/CommandId.h"
#include "Network/packet/SendMachineRequest.h"

class SendRefreshEnqueue : public SendMachineRequest {
  public:
    SendRefreshEnqueue() : SendMachineRequest(cmd::kRefreshEnqueue) {}
};
