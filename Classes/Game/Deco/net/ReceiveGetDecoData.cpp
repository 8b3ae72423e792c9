/*
 * Reads two counted lists in a fixed order, stored kinds and then placed decorations, moving each
 * finished record into its vector.
 */
#include "Game/Deco/net/ReceiveGetDecoData.h"

#include <utility>

#include "Network/packet/ListCount.h"

namespace {
// Smallest stored entry: an empty text's 2 bytes and the 2-byte count.
constexpr int kMinStoredBytes = 2 + 2;
// Smallest placed entry: 2 + 12 + 1 = 15 bytes.
constexpr int kMinPlacedBytes = 2 + 3 * 4 + 1;
}  // namespace

ReceiveGetDecoData::ReceiveGetDecoData(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetDecoData::readData() {
    parseHeader();
    const int storedCount = readListCount(*this, kMinStoredBytes);
    for (int i = 0; i < storedCount; ++i) {
        DecoStoreObject record;
        record.typeId = getString();
        record.count = getShort();
        stored.push_back(std::move(record));
    }
    const int placedCount = readListCount(*this, kMinPlacedBytes);
    for (int i = 0; i < placedCount; ++i) {
        DecoObject record;
        record.typeId = getString();
        record.autoId = getInt();
        record.x = getInt();
        record.y = getInt();
        record.rotated = getBool();
        placed.push_back(std::move(record));
    }
}
