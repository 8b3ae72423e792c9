/*
 * Holds one item's order count and looks the cap up again on each change.
 */
#include "Game/AutoPlay/ItemAutoObject.h"

#include <utility>

#include "Game/AutoPlay/AutoPlayConfigObject.h"

ItemAutoObject::ItemAutoObject(std::string id) : itemId(std::move(id)) {}

void ItemAutoObject::setNumrequire(int n) {
    const int cap = AutoPlayConfigObject::share()->getNumMaxOrderItem(itemId);
    count = n > cap ? cap : n;
}

void ItemAutoObject::addNumRequire(int d) {
    const int cap = AutoPlayConfigObject::share()->getNumMaxOrderItem(itemId);
    // Summed in 64 bits so a large step cannot overflow: 8 plus 5 under a cap of 10 gives 10.
    const long long sum = static_cast<long long>(count) + d;
    count = sum < 0 ? 0 : sum > cap ? cap : static_cast<int>(sum);
}
