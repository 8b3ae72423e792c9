/*
 * Reads a slot's renewal; readRenew leaves the header to its caller, so ReceiveDeliverOrder can
 * reuse it with further fields behind.
 */
#include "Game/Orders/net/ReceiveTimeRenewOrder.h"

ReceiveTimeRenewOrder::ReceiveTimeRenewOrder(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveTimeRenewOrder::readRenew() {
    kind = static_cast<signed char>(getByte());
    slot = static_cast<signed char>(getByte());
    timeRenew = getLong();
    renewNow = static_cast<signed char>(getByte());
}

void ReceiveTimeRenewOrder::readData() {
    parseHeader();
    readRenew();
}
