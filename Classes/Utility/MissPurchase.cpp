/*
 * Nets a refused purchase against what its request took, and holds the one purchase under way as a
 * file-wide copy.
 */
#include "Utility/MissPurchase.h"

#include "Utility/DataMgr.h"
#include "Utility/Saturating.h"

namespace {
MissPurchase current;
}  // namespace

// Taking 5 of an item, 2 of them bought for 3 ruby, gives back 3 and the 3 ruby; with nothing
// taken, the item stands at -2.
MissPurchase::Items MissPurchase::refundOf(Items taken) const {
    for (const auto& [item, count] : bought) sat::addTo(taken[item], sat::neg(count));
    if (ruby > 0) sat::addTo(taken["ruby"], ruby);
    for (auto it = taken.begin(); it != taken.end();) it = it->second == 0 ? taken.erase(it) : std::next(it);
    return taken;
}

void MissPurchase::undo() const {
    if (!dataMgr) return;
    for (const auto& [item, count] : refundOf({})) dataMgr->addItemInventory(item, count, false);
}

const MissPurchase& MissPurchase::underWay() {
    return current;
}

void MissPurchase::begin(const MissPurchase& purchase) {
    current = purchase;
}

void MissPurchase::end() {
    current = MissPurchase();
}
