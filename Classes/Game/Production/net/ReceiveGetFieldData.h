#pragma once
// Reply with a farm's fields (command 2001).
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

struct FieldObj {
    std::string extra;
    int x = 0;
    int y = 0;
    int rotated = 0;
    int autoId = 0;
    // The crop's item id; empty for an empty field.
    std::string typeId;
    // When the crop was sown; 0 or negative: nothing grows.
    long long startTime = 0;
};

class ReceiveGetFieldData : public CPacket {
  public:
    ReceiveGetFieldData(const char* payload, int length);
    void readData();

    std::vector<FieldObj> fields;
};
