#pragma once
// The record of one bush flower on the farm. The feature adds its own data; until then no flower dies.
class BushFlowerObject {
  public:
    // Dead, and no bee works on it any more.
    bool isRealDead() const { return false; }
};
