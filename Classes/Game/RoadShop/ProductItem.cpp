#include "Game/RoadShop/ProductItem.h"

void FreeClear(std::vector<ProductItem*>& products) {
    for (ProductItem* product : products) delete product;
    products.clear();
}

bool sortProductIndex(const ProductItem* a, const ProductItem* b) {
    return a->count > b->count;
}
