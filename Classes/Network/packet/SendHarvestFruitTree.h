#pragma once
// The batched fruit harvest of a drag (command 8002): one text "<tree id>_<fruit index>" per fruit.
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

class SendHarvestFruitTree : public CPacket {
public:
    SendHarvestFruitTree();
    void addFruit(int treeId, int fruitIndex);
    void putData();

    std::vector<std::string> fruits;
};
