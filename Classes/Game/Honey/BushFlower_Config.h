#pragma once
// The bush-flower section of the honey settings.
#include <string>

struct BushFlower_Config {
    int width = 0;
    int height = 0;
    int price = 0;
    // Nectar of a new flower.
    int nectarMax = 0;
    int level = 0;
    // The tool that cuts a dead flower ("tool_cut").
    std::string toolCut;
};
