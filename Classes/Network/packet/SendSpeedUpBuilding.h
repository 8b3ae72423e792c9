#pragma once
// Ends a machine's building time with ruby (command 1010).
#include "Network/packet/CommandId.h"
#include "Network/packet/SendMachineRequest.h"

class SendSpeedUpBuilding : public SendMachineRequest {
  public:
    SendSpeedUpBuilding() : SendMachineRequest(cmd::kSpeedUpBuilding) {}
};
