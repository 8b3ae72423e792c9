#pragma once
// One order record of the UFO: the item, how many the UFO is still to make (at most the order cap)
// and the record's position in the order list during a work pass.
#include <string>

class ItemAutoObject {
  public:
    explicit ItemAutoObject(std::string itemId);

    // Sets the count, lowered to the cap; no lower bound.
    void setNumrequire(int n);
    // Adds to the count, kept within 0 and the cap.
    void addNumRequire(int d);
    int getNumRequire() const { return count; }
    bool isRequire() const { return count > 0; }
    const std::string& getItemId() const { return itemId; }
    void clean() { count = 0; }
    void setIndex(int i) { position = i; }
    int getIndex() const { return position; }

  private:
    std::string itemId;
    int count = 0;
    int position = 0;
};
