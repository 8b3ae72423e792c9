/*
 * Parses the header once, then the inherited renewal fields, then the truck's extras.
 */
#include "Game/Orders/net/ReceiveDeliverOrder.h"

ReceiveDeliverOrder::ReceiveDeliverOrder(const char* payload, int length)
    : ReceiveTimeRenewOrder(payload, length) {}

void ReceiveDeliverOrder::readData() {
    parseHeader();
    readRenew();
    extraGold = getInt();
    extraExp = getInt();
}
