/*
 * Reads one byte after the header and keeps it as an int.
 */
#include "Game/Payment/net/ReceiveGiftPayRubi.h"

ReceiveGiftPayRubi::ReceiveGiftPayRubi(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGiftPayRubi::readData() {
    parseHeader();
    boxNumber = getByte();
}
