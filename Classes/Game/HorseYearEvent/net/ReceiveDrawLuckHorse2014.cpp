/*
 * Rebuilds the item list from the reply, with the announced entry count passed through
 * boundedCount().
 */
#include "Game/HorseYearEvent/net/ReceiveDrawLuckHorse2014.h"

namespace {
// An empty item id and its count.
constexpr int kMinEntryBytes = 6;
}  // namespace

void ReceiveDrawLuckHorse2014::readData() {
    parseHeader();
    items.clear();
    const int n = boundedCount(getShort(), kMinEntryBytes);
    for (int i = 0; i < n; ++i) {
        ItemObject entry;
        entry.itemId = getString();
        entry.count = getInt();
        // Both fields are read before the id is judged, so a dropped entry still leaves the reader
        // at the next one.
        if (keepItemId(entry.itemId, "drawn gift")) items.push_back(entry);
    }
}
