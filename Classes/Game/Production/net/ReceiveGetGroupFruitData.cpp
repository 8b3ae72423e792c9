/*
 * Reads one tree's id, tile and fruit groups.
 */
#include "Game/Production/net/ReceiveGetGroupFruitData.h"

ReceiveGetGroupFruitData::ReceiveGetGroupFruitData(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveGetGroupFruitData::readData() {
    parseHeader();
    // On a refusal the id, the tile and the groups keep their defaults.
    if (getErrorCode() != 0) return;
    autoId = getInt();
    x = getInt();
    y = getInt();
    FruitGroup::readList(*this, groups);
}
