/*
 * Reads the paid total, then rebuilds the box list from a count bounded by 4 bytes per entry.
 */
#include "Game/Payment/net/ReceiveGetDataPayRubi.h"

ReceiveGetDataPayRubi::ReceiveGetDataPayRubi(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetDataPayRubi::readData() {
    parseHeader();
    totalRubiPayed = getInt();
    const int count = boundedCount(getShort(), 4);
    boxesTaken.clear();
    for (int i = 0; i < count; ++i) boxesTaken.push_back(getInt());
}
