/*
 * Decodes a tree with nested beehives and bees in one forward pass, so the order of the reads is
 * the format. Both counts go through boundedCount with the smallest size of an entry, and the
 * loops stop once a read has run past the end.
 */
#include "Game/Honey/net/ResponseDataBeehiveTree.h"

namespace {
// State byte, flower id and 64-bit time: 13 bytes.
constexpr int kMinBeeBytes = 1 + 4 + 8;
// Nectar and bee count: 8 bytes for a beehive without bees.
constexpr int kMinBeehiveBytes = 4 + 4;
}  // namespace

ResponseDataBeehiveTree::ResponseDataBeehiveTree(const char* payload, int length)
    : CPacket(payload, length) {}

void ResponseDataBeehiveTree::readData() {
    parseHeader();
    Beehive_Tree_Data tree;
    tree.level = getShort();
    tree.nectarTotal = getInt();
    tree.x = getInt();
    tree.y = getInt();
    tree.autoId = getInt();
    const int hives = boundedCount(getInt(), kMinBeehiveBytes);
    for (int i = 0; i < hives && !readPastEnd(); ++i) {
        Beehive_Data hive;
        hive.index = i;
        hive.nectar = getInt();
        const int bees = boundedCount(getInt(), kMinBeeBytes);
        for (int j = 0; j < bees && !readPastEnd(); ++j) {
            Bee_Data bee;
            bee.index = j;
            bee.state = getByte();
            bee.targetFlowerAutoId = getInt();
            bee.busyUntil = static_cast<int>(static_cast<unsigned long long>(getLong()) & 0xffffffffULL);
            hive.bees.push_back(bee);
        }
        tree.beehives.push_back(std::move(hive));
    }
    trees.push_back(std::move(tree));
}
