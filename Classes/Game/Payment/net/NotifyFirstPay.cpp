/*
 * Reads the ruby amount right after the header, in payload order.
 */
#include "Game/Payment/net/NotifyFirstPay.h"

NotifyFirstPay::NotifyFirstPay(const char* payload, int length) : CPacket(payload, length) {}

void NotifyFirstPay::readData() {
    parseHeader();
    ruby = getInt();
}
