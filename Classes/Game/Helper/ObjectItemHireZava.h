#pragma once
// One buy offer for the item the helper was asked to find: how many, for how much gold, and its slot.
#include <string>

struct ObjectItemHireZava {
    short num = 0;
    short priceGold = 0;
    std::string itemId;
    short index = 0;

    bool hasItem() const { return !itemId.empty(); }
};
