#pragma once
// One item of the weekly feeding event and its count: a food, a ranking gift or a pack prize.
#include <string>

class ProductObject {
  public:
    ProductObject() = default;
    ProductObject(std::string itemId, int count) : id(std::move(itemId)), num(count) {}
    explicit ProductObject(const ProductObject* other)
        : id(other ? other->id : ""), num(other ? other->num : 0) {}

    std::string id;
    int num = 0;
};
