#pragma once
// Collects a machine's oldest finished product (command 5002): the server picks the oldest.
#include "Network/packet/CommandId.h"
#include "Network/packet/SendMachineRequest.h"

class SendHarvestProduct : public SendMachineRequest {
  public:
    SendHarvestProduct() : SendMachineRequest(cmd::kHarvestProduct) {}
};
