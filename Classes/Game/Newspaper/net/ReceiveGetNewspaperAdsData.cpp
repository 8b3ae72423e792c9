#include "Game/Newspaper/net/ReceiveGetNewspaperAdsData.h"

#include <utility>

#include "engine/base/Log.h"

ReceiveGetNewspaperAdsData::ReceiveGetNewspaperAdsData(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveGetNewspaperAdsData::readData() {
    parseHeader();
    const std::string itemId = getString();
    const int count = static_cast<short>(getShort());
    const int percent = getInt();
    const bool bought = getByte() > 0;
    // A negative count would take items away and a percent outside 0..100 would make the price pay
    // out rubies: such an offer cannot be bought.
    if (!keepItemId(itemId, "discount offer")) return;
    if (count < 1 || percent < 0 || percent > 100) {
        eng::log("discount offer %s x%d at %d%% dropped", itemId.c_str(), count, percent);
        return;
    }
    auto offer = std::make_unique<NewspaperAdsItem>();
    offer->setInfo(itemId, count, static_cast<float>(percent), bought);
    offers.push_back(std::move(offer));
}
