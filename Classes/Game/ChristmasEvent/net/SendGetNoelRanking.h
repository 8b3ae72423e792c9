#pragma once
// Request 22007: the players ranked by their Christmas score.
#include "Network/packet/CommandId.h"
#include "Network/packet/SendEmptyBodyRequest.h"

class SendGetNoelRanking : public SendEmptyBodyRequest {
  public:
    SendGetNoelRanking() : SendEmptyBodyRequest(cmd::kGetNoelRanking) {}
};
