#pragma once
// An item id with the level it belongs to (unlock lists, machine menus).
#include <string>

struct ItemWithLevel {
    std::string id;
    int level = 0;
};

// Lower level first; equal levels keep no defined order.
inline bool sortItemWithLevel(const ItemWithLevel& a, const ItemWithLevel& b) {
    return a.level < b.level;
}
