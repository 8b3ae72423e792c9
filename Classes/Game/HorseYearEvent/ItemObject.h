#pragma once
// One entry of a lucky-money item list: an item id and a count.
#include <string>

class ItemObject {
  public:
    ItemObject() = default;
    ItemObject(std::string id, int n) : itemId(std::move(id)), count(n) {}

    std::string itemId;
    int count = 0;
};
