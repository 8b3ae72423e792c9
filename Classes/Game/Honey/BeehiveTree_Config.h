#pragma once
// The beehive-tree section of the honey settings.

struct BeehiveTree_Config {
    int width = 0;
    int height = 0;
    int level = 0;
    int price = 0;
};
