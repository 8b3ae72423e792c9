#pragma once
// Ends a machine's building time with ruby (command 1010).
#include "Game/Production/net/SendMachineRequest.h"
#include "Network/packet/CommandId.h"

class SendSpeedUpBuilding : public SendMachineRequest {
  public:
    SendSpeedUpBuilding() : SendMachineRequest(cmd::kSpeedUpBuilding) {}
};
