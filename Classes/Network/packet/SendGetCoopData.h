#pragma once
// Request for the own farm's coops (command 3001).
#include "Network/packet/SendEmptyTextRequest.h"

class SendGetCoopData : public SendEmptyTextRequest {
  public:
    SendGetCoopData() : SendEmptyTextRequest(3001) {}
};
