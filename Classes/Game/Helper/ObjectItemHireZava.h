#pragma once
// One buy offer for the item the helper was asked to find: how many, for how much gold, and its slot.
#include <string>

struct ObjectItemHireZava {
    short num = 0;
    short priceGold = 0;
    std::string itemId;
    short index = 0;

    bool hasItem() const { return !itemId.empty(); }
    // An offer the player can take: at least one item, for no less than 0 gold. The server's values
    // are not trusted; an offer out of that sense is neither drawn nor bought.
    bool isSound() const { return num >= 1 && priceGold >= 0; }
};
