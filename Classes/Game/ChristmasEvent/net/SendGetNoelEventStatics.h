#pragma once
// Request 22001: the Christmas event's current window and the reindeer's fullness.
#include "Network/packet/CommandId.h"
#include "Network/packet/SendEmptyBodyRequest.h"

class SendGetNoelEventStatics : public SendEmptyBodyRequest {
  public:
    SendGetNoelEventStatics() : SendEmptyBodyRequest(cmd::kGetNoelEventStatics) {}
};
