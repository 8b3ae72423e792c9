#pragma once
// Buys the newspaper's discount offer; the server knows which (command 21003).
#include "Network/packet/CommandId.h"
#include "Network/packet/SendEmptyBodyRequest.h"

class SendRequestBuyDiscount : public SendEmptyBodyRequest {
  public:
    SendRequestBuyDiscount() : SendEmptyBodyRequest(cmd::kBuyDiscount) {}
};
