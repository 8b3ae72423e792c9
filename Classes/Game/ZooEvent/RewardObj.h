#pragma once
// One reward of a zoo feed: an item id and how many.
#include <string>

struct RewardObj {
    std::string itemId;
    int count = 0;
};
