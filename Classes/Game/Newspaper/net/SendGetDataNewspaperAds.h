#pragma once
// Asks for the newspaper's discount offer (command 21002).
#include "Network/packet/CommandId.h"
#include "Network/packet/SendEmptyBodyRequest.h"

class SendGetDataNewspaperAds : public SendEmptyBodyRequest {
  public:
    SendGetDataNewspaperAds() : SendEmptyBodyRequest(cmd::kGetDataNewspaperAds) {}
};
