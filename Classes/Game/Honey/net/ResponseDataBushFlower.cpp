/*
 * Decodes a counted list of 18-byte flowers, stopping once a read has run past the end.
 */
#include "Game/Honey/net/ResponseDataBushFlower.h"

namespace {
constexpr int kFlowerBytes = 2 + 4 + 4 + 4 + 4;
}

ResponseDataBushFlower::ResponseDataBushFlower(const char* payload, int length) : CPacket(payload, length) {}

void ResponseDataBushFlower::readData() {
    parseHeader();
    const int count = boundedCount(getInt(), kFlowerBytes);
    for (int i = 0; i < count && !readPastEnd(); ++i) {
        Bush_Flower_Data f;
        f.nectar = getShort();
        // Read and discarded, so that the position and auto id after it line up.
        getInt();
        f.x = getInt();
        f.y = getInt();
        f.autoId = getInt();
        flowers.push_back(f);
    }
}
