/*
 * Reads the kind and then both balances, gold before ruby, in payload order.
 */
#include "Game/Payment/net/NotifyPurchase.h"

NotifyPurchase::NotifyPurchase(const char* payload, int length) : CPacket(payload, length) {}

void NotifyPurchase::readData() {
    parseHeader();
    kind = getString();
    gold = getInt();
    ruby = getInt();
}
