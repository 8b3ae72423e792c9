#include "Network/packet/SendHarvestFruitTree.h"

SendHarvestFruitTree::SendHarvestFruitTree() : CPacket(1000) {
    setCommandId(8002);
    setControllerId(1);
}

void SendHarvestFruitTree::addFruit(int treeId, int fruitIndex) {
    fruits.push_back(std::to_string(treeId) + "_" + std::to_string(fruitIndex));
}

void SendHarvestFruitTree::putData() {
    putShort(static_cast<int>(fruits.size()));
    for (const std::string& fruit : fruits) putString(fruit);
    pack();
}
