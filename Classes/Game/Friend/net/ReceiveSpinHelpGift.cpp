/*
 * Reads the header first, then item id and count in wire order.
 */
#include "Game/Friend/net/ReceiveSpinHelpGift.h"

ReceiveSpinHelpGift::ReceiveSpinHelpGift(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveSpinHelpGift::readData() {
    parseHeader();
    itemId = getString();
    count = getInt();
}
