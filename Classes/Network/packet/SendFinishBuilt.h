#pragma once
// Opens a machine whose building time is over (command 5006).
#include "Network/packet/CommandId.h"
#include "Network/packet/SendMachineRequest.h"

class SendFinishBuilt : public SendMachineRequest {
  public:
    SendFinishBuilt() : SendMachineRequest(cmd::kFinishBuilt) {}
};
