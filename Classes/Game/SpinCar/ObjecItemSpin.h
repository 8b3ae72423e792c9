#pragma once
// The result of a spin of the lucky wheel until it has been shown and collected.
#include <string>

struct ObjecItemSpin {
    std::string itemId;
    int count = 0;

    void reset() {
        itemId.clear();
        count = 0;
    }
    bool isValid() const { return !itemId.empty(); }
    bool isJack() const { return itemId == "jack"; }
};
