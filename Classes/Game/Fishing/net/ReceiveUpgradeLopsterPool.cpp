/*
 * Decodes the new level as an absolute value, one byte after the header.
 */
#include "Game/Fishing/net/ReceiveUpgradeLopsterPool.h"

ReceiveUpgradeLopsterPool::ReceiveUpgradeLopsterPool(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveUpgradeLopsterPool::readData() {
    parseHeader();
    level = getByte();
}
