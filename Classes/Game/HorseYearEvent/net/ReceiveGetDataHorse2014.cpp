/*
 * Rebuilds the stock list from the reply, with the announced entry count passed through
 * boundedCount().
 */
#include "Game/HorseYearEvent/net/ReceiveGetDataHorse2014.h"

namespace {
// An empty item id and its count.
constexpr int kMinEntryBytes = 6;
}  // namespace

void ReceiveGetDataHorse2014::readData() {
    parseHeader();
    items.clear();
    const int n = boundedCount(getShort(), kMinEntryBytes);
    for (int i = 0; i < n; ++i) {
        ItemObject entry;
        entry.itemId = getString();
        entry.count = getInt();
        // The count is already read when an id is refused, so skipping the entry does not shift
        // the ones after it.
        if (keepItemId(entry.itemId, "stock entry")) items.push_back(entry);
    }
}
