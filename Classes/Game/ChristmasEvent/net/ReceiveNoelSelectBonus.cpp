#include "Game/ChristmasEvent/net/ReceiveNoelSelectBonus.h"

#include <map>

#include "Network/packet/ItemId.h"
#include "Utility/Saturating.h"
#include "engine/base/Log.h"

namespace {
// An empty item id and its count.
constexpr int kMinGiftBytes = 6;
}  // namespace

void ReceiveNoelSelectBonus::readData() {
    parseHeader();
    gifts.clear();
    if (getErrorCode() != 0) return;
    // A gift listed again adds to its first entry: each item is credited and shown once, however long
    // the list. What is left out is logged once for each cause, naming the first.
    const int n = boundedCount(getShort(), kMinGiftBytes);
    std::map<std::string, size_t> entryOf;
    int unusableIds = 0, belowOne = 0;
    BonusObjectNoel firstBelowOne;
    for (int i = 0; i < n && !readPastEnd(); ++i) {
        BonusObjectNoel gift;
        gift.itemId = getString();
        gift.count = getInt();
        if (readPastEnd()) break;
        if (!wire::isItemId(gift.itemId)) {
            ++unusableIds;
            continue;
        }
        if (gift.count <= 0) {
            if (belowOne++ == 0) firstBelowOne = gift;
            continue;
        }
        auto [at, fresh] = entryOf.emplace(gift.itemId, gifts.size());
        if (fresh)
            gifts.push_back(gift);
        else
            sat::addTo(gifts[at->second].count, gift.count);
    }
    if (unusableIds > 0)
        eng::log("reply %d: bonus gift with an unusable item id, left out (%d in all)", getCommandId(),
                 unusableIds);
    if (belowOne > 0)
        eng::log("noel gift %s with a count of %d, left out (%d in all)", firstBelowOne.itemId.c_str(),
                 firstBelowOne.count, belowOne);
}
