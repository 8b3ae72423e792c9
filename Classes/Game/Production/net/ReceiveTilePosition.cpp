/*
 * Reads a tile and notes whether the reply carried one.
 */
#include "Game/Production/net/ReceiveTilePosition.h"

ReceiveTilePosition::ReceiveTilePosition(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveTilePosition::readData() {
    parseHeader();
    // Must come before the reads, which use up the 8 bytes of the two ints. A refusal of only a
    // header gives false, and houseAsked then goes by request order.
    hasTile = remaining() >= 8;
    x = getInt();
    y = getInt();
}
