/*
 * Reads the header, then fills a map from auto id to start time.
 */
#include "Game/Deco/net/ReceiveDynamicDataDeco.h"

namespace {
constexpr int kEntryBytes = 4 + 4;
}

ReceiveDynamicDataDeco::ReceiveDynamicDataDeco(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveDynamicDataDeco::readData() {
    parseHeader();
    // A body too short for the 4-byte count leaves the map empty.
    if (remaining() < 4) return;
    const int count = boundedCount(getInt(), kEntryBytes);
    for (int i = 0; i < count; ++i) {
        const int autoId = getInt();
        const int start = getInt();
        startById.emplace(autoId, start);
    }
}
