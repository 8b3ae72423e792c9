#pragma once
// Request for the own farm's animals (command 3002).
#include "Network/packet/CommandId.h"
#include "Network/packet/SendEmptyTextRequest.h"

class SendGetAnimalData : public SendEmptyTextRequest {
  public:
    SendGetAnimalData() : SendEmptyTextRequest(cmd::kGetAnimalData) {}
};
