/*
 * Holds one discount offer and works out its price and texts when it is filled. The price is fixed
 * at that moment: later changes of the stock do not alter it until setInfo runs again.
 */
#include "Game/Newspaper/NewspaperAdsItem.h"

#include "Utility/CCLocalizedString.h"
#include "Utility/CStringUtils.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/Saturating.h"

NewspaperAdsItem::NewspaperAdsItem(const NewspaperAdsItem* other) {
    if (other) *this = *other;
}

void NewspaperAdsItem::clean() {
    itemId.clear();
    header.clear();
    description.clear();
    count = 0;
    price = 0;
    defaultPrice = 0;
}

void NewspaperAdsItem::setInfo(const std::string& item, int num, float percentPaid, bool isBought) {
    itemId = item;
    count = num;
    percent = percentPaid;
    bought = isBought;
    const int stored = dataMgr ? dataMgr->getNumItemInventory(itemId) : 0;
    // The value is asked for the stock plus the batch: with 3 held and 5 offered, for 8. A full
    // value of 99 at 70 percent then gives 6930 / 100, cut down to 69.
    defaultPrice = config ? config->calculateGemFromItem(itemId, sat::add(stored, count)) : 0;
    // In 64 bits: the full price may be near the top of the int range (a stock held at its bound).
    price = sat::toInt(static_cast<long long>(defaultPrice) * static_cast<int>(percent) / 100);
    header = CCLocalizedString("text_discount_header", "text_discount_header");
    description = CCLocalizedString("text_discount_description", "text_discount_description");
    // The text names the saving, not the share paid: 70 percent to pay reads as 30.
    CStringUtils::replace(description, "@PERCENT@", static_cast<int>(100 - percent));
}
