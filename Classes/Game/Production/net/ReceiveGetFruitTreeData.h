#pragma once
// Reply with a farm's fruit trees (command 8001): the trees' blocks, then one revived byte per tree in
// the same order.
#include <string>
#include <vector>

#include "Game/Production/net/FruitGroup.h"
#include "Network/packet/CPacket.h"

struct FruitTreeObject {
    std::string typeId;
    int x = 0;
    int y = 0;
    bool rotated = false;
    int autoId = 0;
    // When the current growth started; negative: none running. Kept whole: 32-bit floats would round
    // present-day times to minutes.
    long long startTime = 0;
    // 1 small fruit set, 2 and 3 big fruit set, 4 dead.
    int stage = 0;
    std::string cutTool;
    int extra = 0;
    std::vector<FruitGroup> groups;
    bool revived = false;
};

class ReceiveGetFruitTreeData : public CPacket {
  public:
    ReceiveGetFruitTreeData(const char* payload, int length);
    void readData();

    std::vector<FruitTreeObject> trees;
};
