#pragma once
// One gift of a Christmas gift bag: an item id and its count.
#include <string>

class BonusObjectNoel {
  public:
    std::string itemId;
    int count = 0;
};
