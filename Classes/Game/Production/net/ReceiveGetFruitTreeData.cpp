/*
 * Reads the trees in two passes over the body, the second filling in what the first left at its
 * default.
 */
#include "Game/Production/net/ReceiveGetFruitTreeData.h"

#include "Network/packet/ListCount.h"

namespace {
// Smallest block, 38 bytes: both texts without characters and a group count of 0. The revived byte
// is not in it, as it comes after all blocks.
constexpr int kMinTreeBytes = 2 + 4 * 4 + 8 + 4 + 2 + 4 + 2;
}

ReceiveGetFruitTreeData::ReceiveGetFruitTreeData(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveGetFruitTreeData::readData() {
    parseHeader();
    const int count = readListCount(*this, kMinTreeBytes);
    for (int i = 0; i < count; ++i) {
        // Filled in place; the reference holds because the list grows again only in the next
        // round.
        FruitTreeObject& t = trees.emplace_back();
        t.typeId = getString();
        t.x = getInt();
        t.y = getInt();
        t.rotated = getInt() > 0;
        t.autoId = getInt();
        t.startTime = getLong();
        t.stage = getInt();
        t.cutTool = getString();
        t.extra = getInt();
        FruitGroup::readList(*this, t.groups);
    }
    for (FruitTreeObject& t : trees) t.revived = getByte() != 0;
}
