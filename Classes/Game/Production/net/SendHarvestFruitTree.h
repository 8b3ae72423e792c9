#pragma once
// The batched fruit harvest of a drag (command 8002): one text "<tree id>_<fruit index>" per fruit.
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

class SendHarvestFruitTree : public CPacket {
  public:
    SendHarvestFruitTree();
    void addFruit(int treeId, int fruitIndex);
    // Whether the name of one more fruit still fits the body buffer.
    bool hasRoomFor(int treeId, int fruitIndex) const;
    void putData();

    std::vector<std::string> fruits;
};
