#pragma once
// Adds one place to a machine's queue, paid with ruby (command 5004).
#include "Network/packet/CommandId.h"
#include "Network/packet/SendMachineRequest.h"

class SendExpandQueueMachine : public SendMachineRequest {
  public:
    SendExpandQueueMachine() : SendMachineRequest(cmd::kExpandQueueMachine) {}
};
