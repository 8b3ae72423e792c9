#pragma once
// One gift of the help-gift wheel, or the gift its last spin won.
#include <string>

class GiftObject {
  public:
    bool isValid() const { return !itemId.empty(); }

    std::string itemId;
    int count = 0;
};
