#pragma once
// Opens a machine whose building time is over (command 5006).
#include "Game/Production/net/SendMachineRequest.h"
#include "Network/packet/CommandId.h"

class SendFinishBuilt : public SendMachineRequest {
  public:
    SendFinishBuilt() : SendMachineRequest(cmd::kFinishBuilt) {}
};
