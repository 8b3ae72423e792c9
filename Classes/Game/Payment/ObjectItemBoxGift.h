#pragma once
// One gift box of the ruby-payment gift boxes: its picture, the ruby total at which it can be taken,
// its key among the boxes, whether it was taken, and the rewards it gives (owned by the box).
#include <string>
#include <vector>

class ObjectItemGift;

class ObjectItemBoxGift {
  public:
    ObjectItemBoxGift() { reset(); }
    ~ObjectItemBoxGift() { clean(); }
    ObjectItemBoxGift(const ObjectItemBoxGift&) = delete;
    ObjectItemBoxGift& operator=(const ObjectItemBoxGift&) = delete;

    // The box is not taken; everything else stays.
    void reset() { received = false; }
    // Deletes every reward and empties the list.
    void clean();

    std::string iconGift;
    int ruby = 0;
    int index = 0;
    bool received = false;
    std::vector<ObjectItemGift*> gifts;
};
