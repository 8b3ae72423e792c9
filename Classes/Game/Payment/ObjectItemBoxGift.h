#pragma once
// One gift box of the ruby-payment gift boxes: its picture, the ruby total at which it can be taken,
// its key among the boxes, whether it was taken, and the rewards it gives.
#include <string>
#include <vector>

#include "Game/Hud/ObjectItemGift.h"

class ObjectItemBoxGift {
  public:
    ObjectItemBoxGift() { reset(); }

    // The box is not taken; everything else stays.
    void reset() { received = false; }
    // Empties the rewards.
    void clean() { gifts.clear(); }

    std::string iconGift;
    int ruby = 0;
    int index = 0;
    bool received = false;
    std::vector<ObjectItemGift> gifts;
};
