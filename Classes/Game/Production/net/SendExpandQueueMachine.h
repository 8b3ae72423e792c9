#pragma once
// Adds one place to a machine's queue, paid with ruby (command 5004).
#include "Game/Production/net/SendMachineRequest.h"
#include "Network/packet/CommandId.h"

class SendExpandQueueMachine : public SendMachineRequest {
  public:
    SendExpandQueueMachine() : SendMachineRequest(cmd::kExpandQueueMachine) {}
};
