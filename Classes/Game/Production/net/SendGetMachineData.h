#pragma once
// Request for the own farm's machines (command 5001).
#include "Network/packet/CommandId.h"
#include "Network/packet/SendEmptyTextRequest.h"

class SendGetMachineData : public SendEmptyTextRequest {
  public:
    SendGetMachineData() : SendEmptyTextRequest(cmd::kGetMachineData) {}
};
