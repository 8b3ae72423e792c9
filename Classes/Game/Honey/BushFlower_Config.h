#pragma once
// The bush-flower section of the honey settings.

struct BushFlower_Config {
    int width = 0;
    int height = 0;
    int price = 0;
    int level = 0;
};
