/*
 * Compares strictly, so equal counts tie, as std::sort requires.
 */
#include "Game/RoadShop/ProductItem.h"

bool sortProductIndex(const ProductItem* a, const ProductItem* b) {
    return a->count > b->count;
}
