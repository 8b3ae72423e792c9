/*
 * Decodes a counted list of catch entries, then the berth index that follows the last one.
 */
#include "Game/Fishing/net/ReceiveGetBoatOutputData.h"

namespace {
// An entry with an empty id still takes 6 bytes.
constexpr int kMinEntryBytes = 2 + 4;
}

ReceiveGetBoatOutputData::ReceiveGetBoatOutputData(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveGetBoatOutputData::readData() {
    parseHeader();
    const int count = boundedCount(getShort(), kMinEntryBytes);
    for (int i = 0; i < count; ++i) {
        OutputObjectBoat entry;
        entry.itemId = getString();
        entry.count = getInt();
        items.push_back(std::move(entry));
    }
    index = getByte();
}
