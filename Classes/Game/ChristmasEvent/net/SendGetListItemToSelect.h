#pragma once
// Request 22003: the candidate foods of the window and the food picked so far.
#include "Network/packet/CommandId.h"
#include "Network/packet/SendEmptyBodyRequest.h"

class SendGetListItemToSelect : public SendEmptyBodyRequest {
  public:
    SendGetListItemToSelect() : SendEmptyBodyRequest(cmd::kGetListItemToSelect) {}
};
