#include "Game/OrderBoat/net/ReceiveNextBoat.h"

ReceiveNextBoat::ReceiveNextBoat(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveNextBoat::readData() {
    parseHeader();
    arrivalTime = getLong();
    const int n = boundedCount(getShort(), 2);
    for (int i = 0; i < n; ++i) nextItems.push_back(getString());
}
