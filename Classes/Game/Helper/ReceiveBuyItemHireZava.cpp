/*
 * Reads the bought item's id and then its count, after the header.
 */
#include "Game/Helper/ReceiveBuyItemHireZava.h"

ReceiveBuyItemHireZava::ReceiveBuyItemHireZava(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveBuyItemHireZava::readData() {
    parseHeader();
    itemId = getString();
    count = getInt();
}
