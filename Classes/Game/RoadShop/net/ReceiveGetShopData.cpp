#include "Game/RoadShop/net/ReceiveGetShopData.h"

#include <utility>

#include "Utility/CStringUtils.h"
#include "engine/base/Log.h"

namespace {
// item id (empty), count, price, advertised, sold, buyer id, buyer name, buyer avatar, advert seconds
constexpr int kMinSlotBytes = 2 + 2 + 4 + 1 + 1 + 4 + 2 + 2 + 4;
}  // namespace

ReceiveGetShopData::ReceiveGetShopData(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetShopData::readData() {
    parseHeader();
    freeAdSeconds = getInt();
    const int count = boundedCount(getShort(), kMinSlotBytes);
    for (int i = 0; i < count; ++i) {
        auto slot = std::make_unique<RoadShopItem>();
        slot->itemId = getString();
        slot->count = static_cast<short>(getShort());
        slot->price = getInt();
        slot->advertised = getByte() != 0;
        slot->sold = getByte() != 0;
        slot->buyerId = getInt();
        slot->buyerName = CStringUtils::clipText(getString(), CStringUtils::kPlayerNameBytes, "buyer name");
        slot->buyerAvatar = getString();
        slot->setTimeAdsLeft(getInt());
        if (!slot->itemId.empty() && !CStringUtils::isItemId(slot->itemId)) {
            eng::log("stand slot %d with an unusable item id, shown free", i);
            slot->clean();
        } else if (!slot->itemId.empty() && slot->price < 0) {
            // A buy takes the price and a sale's collection adds it: one below 0 would turn one into
            // the other.
            eng::log("stand slot %d at %d gold, shown free", i, slot->price);
            slot->clean();
        }
        slots.push_back(std::move(slot));
    }
}
