#pragma once
// The beehive section of the honey settings.
#include <string>

struct Beehive_Config {
    int beeNum = 0;
    // Nectar of a full beehive.
    int nectarStore = 0;
    // Ruby price of filling an empty beehive at once.
    int rubiQuick = 0;
    // The honey item a collect yields.
    std::string product;
    int harvestExp = 0;
    // Items of the product per collect.
    int productCount = 1;
};
