/*
 * Decodes the returned boat's berth index, one byte after the header.
 */
#include "Game/Fishing/net/ReceiveSailInFishing.h"

ReceiveSailInFishing::ReceiveSailInFishing(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveSailInFishing::readData() {
    parseHeader();
    index = getByte();
}
