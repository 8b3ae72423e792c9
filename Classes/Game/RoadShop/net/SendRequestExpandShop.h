#pragma once
// Buys one more slot for the own road-side shop (command 11007).
#include "Network/packet/CommandId.h"
#include "Network/packet/SendEmptyBodyRequest.h"

class SendRequestExpandShop : public SendEmptyBodyRequest {
  public:
    SendRequestExpandShop() : SendEmptyBodyRequest(cmd::kExpandShop) {}
};
