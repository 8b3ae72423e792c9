#pragma once
// Reply to 10002: the delivered order's renewal (as in 10003), then the server's extra gold and
// experience for the truck.
#include "Game/Orders/net/ReceiveTimeRenewOrder.h"

class ReceiveDeliverOrder : public ReceiveTimeRenewOrder {
  public:
    ReceiveDeliverOrder(const char* payload, int length);
    void readData();

    int extraGold = 0;
    int extraExp = 0;
};
