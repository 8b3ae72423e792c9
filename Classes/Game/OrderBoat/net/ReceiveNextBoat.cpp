#include "Game/OrderBoat/net/ReceiveNextBoat.h"

ReceiveNextBoat::ReceiveNextBoat(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveNextBoat::readData() {
    parseHeader();
    arrivalTime = getLong();
    const int n = boundedCount(getShort(), 2);
    for (int i = 0; i < n; ++i) {
        std::string item = getString();
        // The next boat's goods are drawn as product pictures.
        if (keepItemId(item, "next boat's item")) nextItems.push_back(std::move(item));
    }
}
