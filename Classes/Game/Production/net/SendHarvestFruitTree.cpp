/*
 * Collects fruit names during a drag and writes them as counted texts.
 */
#include "Game/Production/net/SendHarvestFruitTree.h"

#include "Network/packet/CommandId.h"

SendHarvestFruitTree::SendHarvestFruitTree() : CPacket(1000) {
    setCommandId(cmd::kHarvestFruitTree);
    setControllerId(1);
}

namespace {
std::string fruitName(int treeId, int fruitIndex) {
    return std::to_string(treeId) + "_" + std::to_string(fruitIndex);
}
}  // namespace

void SendHarvestFruitTree::addFruit(int treeId, int fruitIndex) {
    fruits.push_back(fruitName(treeId, fruitIndex));
}

bool SendHarvestFruitTree::hasRoomFor(int treeId, int fruitIndex) const {
    // Starts with the two-byte count; a name costs two length bytes plus its text. Fruit 3 of tree
    // 12 is "12_3", so a first fruit needs 2 + 2 + 4 = 8 bytes.
    int bytes = 2;
    for (const std::string& fruit : fruits) bytes += 2 + static_cast<int>(fruit.size());
    return bytes + 2 + static_cast<int>(fruitName(treeId, fruitIndex).size()) <= getCapacity();
}

void SendHarvestFruitTree::putData() {
    putShort(static_cast<int>(fruits.size()));
    for (const std::string& fruit : fruits) putString(fruit);
    pack();
}
