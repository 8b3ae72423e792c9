/*
 * Keeps one beehive's nectar and bees, and answers what still fits by reading the limits from the
 * honey settings at each call. The index map owns the bees while the sorted list holds bare
 * pointers to the same objects, so both have to change together in putBeeObj. Nectar put in also
 * raises the tree's total, which a harvest leaves as it is.
 */
#include "Game/Honey/BeehiveObject.h"

#include <algorithm>

#include "Game/Honey/BeehiveTreeObject.h"
#include "Game/Honey/HoneyConfig.h"
#include "Utility/Saturating.h"

namespace {
// Without a beehive section the default one applies: its bee limit of 0 refuses any new bee, and
// its store of 0 makes an empty beehive count as full.
const Beehive_Config& config() {
    static const Beehive_Config none;
    const Beehive_Config* c = HoneyConfig::shared()->getBeehiveConfig();
    return c ? *c : none;
}
}  // namespace

void BeehiveObject::setData(int n, int, int i, int tree) {
    nectar = n;
    index = i;
    treeAutoId = tree;
}

bool BeehiveObject::canPutBee(int n) const {
    return getNumBees() + n <= config().beeNum;
}

bool BeehiveObject::canHarvest() const {
    return nectar >= config().nectarStore;
}

int BeehiveObject::harvest() {
    nectar = 0;
    return config().productCount;
}

bool BeehiveObject::canPutNectar(int n) const {
    return sat::add(nectar, n) <= config().nectarStore;
}

bool BeehiveObject::putNectar(int n) {
    sat::addTo(nectar, n);
    if (tree) tree->putNectarTotal(n);
    return true;
}

void BeehiveObject::putBeeObj(int beeIndex, BeeObject* bee) {
    // The lookup creates a missing entry, so an index stored with a null bee still counts in
    // getNumBees.
    std::unique_ptr<BeeObject>& held = bees[beeIndex];
    if (held) {
        // The old bee has to leave the sorted list before reset deletes it, or the list would keep
        // a dangling pointer.
        auto at = std::find(sortedBees.begin(), sortedBees.end(), held.get());
        if (at != sortedBees.end()) sortedBees.erase(at);
    }
    held.reset(bee);
    if (!bee) return;
    // Put in its place rather than sorting all again: bees that come in index order (a data reply)
    // land at the end, so storing a beehive's bees is linear.
    sortedBees.insert(std::upper_bound(sortedBees.begin(), sortedBees.end(), bee, sortBeeObjId), bee);
}

BeeObject* BeehiveObject::getBeeObj(int beeIndex) const {
    auto it = bees.find(beeIndex);
    return it == bees.end() ? nullptr : it->second.get();
}

bool BeehiveObject::willHarvesting() const {
    int out = 0;
    for (const auto& entry : bees) {
        if (entry.second && !entry.second->isIdle()) ++out;
    }
    // Each bee that is out counts as one nectar: with a store of 10, nectar 8 and two bees out are
    // enough.
    return sat::add(nectar, out) >= config().nectarStore;
}

int BeehiveObject::getRubiQuickFull() const {
    const int store = config().nectarStore;
    if (store <= 0) return 0;
    const int missing = sat::sub(store, nectar);
    if (missing <= 0) return 0;
    // With a store of 100, nectar 70 and a full price of 5, 30 * 5 / 100 gives 1, and the partly
    // filled beehive adds 1, so 2 rubies. An empty beehive costs exactly 5. The product is widened
    // first so that it cannot overflow an int.
    return sat::toInt(static_cast<long long>(missing) * config().rubiQuick / store +
                      (missing % store > 0 ? 1 : 0));
}
