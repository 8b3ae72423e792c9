/*
 * Decodes the harvested queue slot, a single byte read after the packet header.
 */
#include "Game/Fishing/net/ReceiveHarvestLobsterPool.h"

ReceiveHarvestLobsterPool::ReceiveHarvestLobsterPool(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveHarvestLobsterPool::readData() {
    parseHeader();
    slot = getByte();
}
