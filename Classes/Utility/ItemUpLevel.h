#pragma once
// One line of a level-change list: an item that unlocks, or whose allowed count grows.
#include <string>

struct ItemUpLevel {
    std::string id;
    int count = 0;
    std::string iconName;
    bool isNew = false;
    bool isBonus = false;

    // Same item, whatever the count, icon and flags.
    bool isOneItem(const ItemUpLevel& other) const { return id == other.id; }
    void clone(const ItemUpLevel& other) { *this = other; }
};
