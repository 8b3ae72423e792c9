/*
 * Reads two lists one after the other, stored decorations and then placed ones, into records the
 * reply owns.
 */
#include "Network/packet/ReceiveGetDecoData.h"

#include "Network/packet/ListCount.h"

namespace {
// An empty type id still takes its 2-byte length, and the count takes 2 more.
constexpr int kMinStoredBytes = 2 + 2;
// 15 bytes: an empty type id, three 4-byte integers (autoId, x, y) and the rotated byte.
constexpr int kMinPlacedBytes = 2 + 3 * 4 + 1;
}  // namespace

ReceiveGetDecoData::ReceiveGetDecoData(const char* payload, int length) : CPacket(payload, length) {}

ReceiveGetDecoData::~ReceiveGetDecoData() {
    for (DecoStoreObject* record : stored) delete record;
    for (DecoObject* record : placed) delete record;
}

void ReceiveGetDecoData::readData() {
    parseHeader();
    const int storedCount = readListCount(*this, kMinStoredBytes);
    for (int i = 0; i < storedCount; ++i) {
        auto* record = new DecoStoreObject();
        record->typeId = getString();
        record->count = getShort();
        stored.push_back(record);
    }
    // This count directly follows the last stored record, so the first loop must read its records
    // completely.
    const int placedCount = readListCount(*this, kMinPlacedBytes);
    for (int i = 0; i < placedCount; ++i) {
        auto* record = new DecoObject();
        record->typeId = getString();
        record->autoId = getInt();
        record->x = getInt();
        record->y = getInt();
        record->rotated = getBool();
        placed.push_back(record);
    }
}
