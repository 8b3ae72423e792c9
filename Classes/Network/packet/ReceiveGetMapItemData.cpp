/*
 * Reads the map's items into records that the reply owns and deletes.
 */
#include "Network/packet/ReceiveGetMapItemData.h"

#include "Network/packet/ListCount.h"

namespace {
// 18 bytes: an empty type id's 2-byte length and four integers.
constexpr int kMinItemBytes = 2 + 4 * 4;
}

ReceiveGetMapItemData::ReceiveGetMapItemData(const char* payload, int length) : CPacket(payload, length) {}

ReceiveGetMapItemData::~ReceiveGetMapItemData() {
    for (ForestObject* item : items) delete item;
}

void ReceiveGetMapItemData::readData() {
    parseHeader();
    const int count = readListCount(*this, kMinItemBytes);
    for (int i = 0; i < count; ++i) {
        auto* f = new ForestObject();
        f->typeId = getString();
        f->x = getInt();
        f->y = getInt();
        // Sent here as a full integer, not a byte; zero and negative values mean not rotated.
        f->rotated = getInt() > 0;
        f->autoId = getInt();
        items.push_back(f);
    }
}
