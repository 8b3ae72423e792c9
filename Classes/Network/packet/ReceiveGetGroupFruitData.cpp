/*
 * Reads one tree's id, position and fruit groups, which the reply owns; on a non-zero error code
 * it stops after the header and leaves them untouched.
 */
#include "Network/packet/ReceiveGetGroupFruitData.h"

ReceiveGetGroupFruitData::ReceiveGetGroupFruitData(const char* payload, int length)
    : CPacket(payload, length) {}

ReceiveGetGroupFruitData::~ReceiveGetGroupFruitData() {
    for (FruitGroup* group : groups) delete group;
}

void ReceiveGetGroupFruitData::readData() {
    parseHeader();
    if (getErrorCode() != 0) return;
    autoId = getInt();
    x = getInt();
    y = getInt();
    FruitGroup::readList(*this, groups);
}
