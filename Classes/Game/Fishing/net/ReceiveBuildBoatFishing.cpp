/*
 * Decodes a one-byte berth index, which can be read once the header is parsed.
 */
#include "Game/Fishing/net/ReceiveBuildBoatFishing.h"

ReceiveBuildBoatFishing::ReceiveBuildBoatFishing(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveBuildBoatFishing::readData() {
    parseHeader();
    index = getByte();
}
