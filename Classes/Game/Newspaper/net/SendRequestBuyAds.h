#pragma once
// Ends the free-advert wait of the road-side shop at once, for ruby (command 11008).
#include "Network/packet/CommandId.h"
#include "Network/packet/SendEmptyBodyRequest.h"

class SendRequestBuyAds : public SendEmptyBodyRequest {
  public:
    SendRequestBuyAds() : SendEmptyBodyRequest(cmd::kBuyAds) {}
};
