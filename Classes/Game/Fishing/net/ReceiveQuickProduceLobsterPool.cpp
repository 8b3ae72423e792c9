/*
 * Decodes the queue slot of the finished lobster, one byte read after the header.
 */
#include "Game/Fishing/net/ReceiveQuickProduceLobsterPool.h"

ReceiveQuickProduceLobsterPool::ReceiveQuickProduceLobsterPool(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveQuickProduceLobsterPool::readData() {
    parseHeader();
    slot = getByte();
}
