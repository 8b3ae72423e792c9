#pragma once
// A decoration placed on the farm, as the decorations reply (15001) gives it.
#include <string>

struct DecoObject {
    std::string typeId;
    int autoId = 0;
    int x = 0;
    int y = 0;
    bool rotated = false;
};
