#pragma once
// Reply with a farm's clearable map items, the trees and stones removed with a tool (command 7001).
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

struct ForestObject {
    std::string typeId;
    int x = 0;
    int y = 0;
    bool rotated = false;
    int autoId = 0;
};

class ReceiveGetMapItemData : public CPacket {
  public:
    ReceiveGetMapItemData(const char* payload, int length);
    void readData();

    std::vector<ForestObject> items;
};
