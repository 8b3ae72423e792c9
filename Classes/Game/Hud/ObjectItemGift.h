#pragma once
// One reward of a list shown in the received-gifts popup: an item id and its count.
#include <string>

class ObjectItemGift {
  public:
    ObjectItemGift() = default;
    ObjectItemGift(std::string itemId, int count) : itemId(std::move(itemId)), count(count) {}

    const std::string& getItemId() const { return itemId; }
    int getCount() const { return count; }

  private:
    std::string itemId;
    int count = 0;
};
