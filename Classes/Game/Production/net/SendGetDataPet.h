#pragma once
// Request for the own farm's pets (command 16002).
#include "Network/packet/CommandId.h"
#include "Network/packet/SendEmptyTextRequest.h"

class SendGetDataPet : public SendEmptyTextRequest {
  public:
    SendGetDataPet() : SendEmptyTextRequest(cmd::kGetDataPet) {}
};
