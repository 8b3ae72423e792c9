/*
 * Reads the fruit trees with their fruit groups, then a revived flag for each tree. The reply owns
 * the trees and each tree owns its groups.
 */
#include "Network/packet/ReceiveGetFruitTreeData.h"

#include "Network/packet/ListCount.h"

namespace {
// 38 bytes, with empty texts and an empty group list; the revived flag is not counted.
constexpr int kMinTreeBytes = 2 + 4 * 4 + 8 + 4 + 2 + 4 + 2;
}

FruitTreeObject::~FruitTreeObject() {
    for (FruitGroup* group : groups) delete group;
}

ReceiveGetFruitTreeData::ReceiveGetFruitTreeData(const char* payload, int length)
    : CPacket(payload, length) {}

ReceiveGetFruitTreeData::~ReceiveGetFruitTreeData() {
    for (FruitTreeObject* tree : trees) delete tree;
}

void ReceiveGetFruitTreeData::readData() {
    parseHeader();
    const int count = readListCount(*this, kMinTreeBytes);
    for (int i = 0; i < count; ++i) {
        auto* t = new FruitTreeObject();
        // Stored before its fields are read, so the destructor already covers it.
        trees.push_back(t);
        t->typeId = getString();
        t->x = getInt();
        t->y = getInt();
        t->rotated = getInt() > 0;
        t->autoId = getInt();
        t->startTime = getLong();
        t->stage = getInt();
        t->cutTool = getString();
        t->extra = getInt();
        FruitGroup::readList(*this, t->groups);
    }
    // The flags come as one block after the last tree, which is why they need a second pass.
    for (FruitTreeObject* t : trees) t->revived = getByte() != 0;
}
