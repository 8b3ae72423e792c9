#pragma once
// Request for the own farm's pets (command 16002).
#include "Network/packet/SendEmptyTextRequest.h"

class SendGetDataPet : public SendEmptyTextRequest {
  public:
    SendGetDataPet() : SendEmptyTextRequest(16002) {}
};
