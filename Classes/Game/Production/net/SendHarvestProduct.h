#pragma once
// Collects a machine's oldest finished product (command 5002): the server picks the oldest.
#include "Game/Production/net/SendMachineRequest.h"
#include "Network/packet/CommandId.h"

class SendHarvestProduct : public SendMachineRequest {
  public:
    SendHarvestProduct() : SendMachineRequest(cmd::kHarvestProduct) {}
};
