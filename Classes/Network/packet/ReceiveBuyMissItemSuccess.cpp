/*
 * Reads the header, then the item id and the count in wire order.
 */
#include "Network/packet/ReceiveBuyMissItemSuccess.h"

ReceiveBuyMissItemSuccess::ReceiveBuyMissItemSuccess(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveBuyMissItemSuccess::readData() {
    parseHeader();
    itemId = getString();
    count = getInt();
}
