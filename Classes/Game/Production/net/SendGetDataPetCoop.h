#pragma once
// Request for the own farm's pet houses (command 16001).
#include "Network/packet/CommandId.h"
#include "Network/packet/SendEmptyTextRequest.h"

class SendGetDataPetCoop : public SendEmptyTextRequest {
  public:
    SendGetDataPetCoop() : SendEmptyTextRequest(cmd::kGetDataPetCoop) {}
};
