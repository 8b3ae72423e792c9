#pragma once
// Request for a farm's road-side shop (command 11002), by its owner's user id.
#include "Network/packet/CommandId.h"
#include "Network/packet/SendUserIdRequest.h"

class SendGetShopData : public SendUserIdRequest {
  public:
    SendGetShopData() : SendUserIdRequest(cmd::kGetShopData) {}
};
