#include "Game/ChristmasEvent/net/ReceiveNoelSelectBonus.h"

namespace {
// An empty item id and its count.
constexpr int kMinGiftBytes = 6;
}  // namespace

void ReceiveNoelSelectBonus::readData() {
    parseHeader();
    gifts.clear();
    if (getErrorCode() != 0) return;
    const int n = boundedCount(getShort(), kMinGiftBytes);
    for (int i = 0; i < n; ++i) {
        BonusObjectNoel gift;
        gift.itemId = getString();
        gift.count = getInt();
        if (keepItemId(gift.itemId, "bonus gift")) gifts.push_back(gift);
    }
}
