#pragma once
// One row of the weekly weight ranking. A made row (filling the list up to eleven rows) has the user
// id kMadeRow and the name "Tilora"; `gifts` are the items of the row's rank tier.
#include <string>
#include <vector>

#include "Game/EventVereDaz/ProductObject.h"

class RankingItem {
  public:
    static constexpr int kMadeRow = -2;

    int uId = kMadeRow;
    std::string name = "Tilora";
    int weight = 0;
    std::string avatar;
    int rank = 0;
    std::vector<ProductObject> gifts;
};
