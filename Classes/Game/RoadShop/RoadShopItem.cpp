/*
 * Holds one slot's sale record and times its advert by a stored end moment instead of a countdown,
 * so nothing has to tick while the advert runs.
 */
#include "Game/RoadShop/RoadShopItem.h"

#include <ctime>

#include "Game/Deco/DecoMgr.h"

namespace {
long long systemClock() {
    return static_cast<long long>(std::time(nullptr));
}
}  // namespace

long long (*RoadShopItem::deviceClock)() = systemClock;

std::string RoadShopItem::iconOf(const std::string& item) {
    DecoMgr* deco = DecoMgr::shared();
    if (deco->getDecoEff(item)) return deco->getIconShop(item);
    return "product/" + item + ".png";
}

// A null source gives a free slot with the default values.
RoadShopItem::RoadShopItem(const RoadShopItem* other) {
    if (other) *this = *other;
}

void RoadShopItem::clean() {
    itemId.clear();
    count = 0;
    advertised = false;
    sold = false;
    buyerName.clear();
    buyerAvatar.clear();
    buyerId = 0;
}

void RoadShopItem::setTimeAdsLeft(int seconds) {
    advertEnd = deviceClock() + seconds;
}

bool RoadShopItem::checkTimeAds() {
    // With an end of 1000 the advert still runs at 1000 and is over at 1001. Clearing the flag
    // makes the end reported once.
    if (!advertised || advertEnd >= deviceClock()) return false;
    advertised = false;
    return true;
}
