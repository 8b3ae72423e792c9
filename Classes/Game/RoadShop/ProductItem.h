#pragma once
// One kind of item the put-on-sale screen offers: its id, its icon picture and how many are held.
#include <string>
#include <vector>

struct ProductItem {
    std::string itemId;
    std::string icon;
    int count = 0;
};

// a before b: more held first.
bool sortProductIndex(const ProductItem* a, const ProductItem* b);
