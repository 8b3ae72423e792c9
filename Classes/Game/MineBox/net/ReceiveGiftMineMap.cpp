/*
 * Reads the header, then the text, which must be consumed to reach the count.
 */
#include "Game/MineBox/net/ReceiveGiftMineMap.h"

ReceiveGiftMineMap::ReceiveGiftMineMap(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGiftMineMap::readData() {
    parseHeader();
    text = getString();
    count = getInt();
}
