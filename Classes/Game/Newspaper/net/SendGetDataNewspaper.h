#pragma once
// Asks for the newspaper's listings (command 21001).
#include "Network/packet/CommandId.h"
#include "Network/packet/SendEmptyBodyRequest.h"

class SendGetDataNewspaper : public SendEmptyBodyRequest {
  public:
    SendGetDataNewspaper() : SendEmptyBodyRequest(cmd::kGetDataNewspaper) {}
};
