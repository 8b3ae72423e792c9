#pragma once
// One entry of the helper's find list: an item and how many of it the player holds.
#include <string>

struct ItemToFindObject {
    std::string itemId;
    int num = 0;
};
