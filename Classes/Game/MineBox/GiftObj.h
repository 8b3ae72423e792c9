#pragma once
// An item id and a count: the food a monster of the mine map still wants.
#include <string>

struct GiftObj {
    std::string itemId;
    int count = 0;
};
