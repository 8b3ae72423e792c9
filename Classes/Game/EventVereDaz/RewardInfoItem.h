#pragma once
// The items of a ranking reward tier or of a reward pack.
#include <vector>

#include "Game/EventVereDaz/ProductObject.h"

class RewardInfoItem {
  public:
    std::vector<ProductObject> products;
};
