/*
 * Fills three lists whose lengths may differ, so check an index against the list it is used on.
 */
#include "Game/EventVereDaz/net/ReceiveGetSpinVereDaz.h"

#include <algorithm>

#include "Game/EventVereDaz/net/VereDazWire.h"

void ReceiveGetSpinVereDaz::readData() {
    parseHeader();
    packs = veredaz::readRewardLists(*this);
    chosen = veredaz::readInts(*this);
    const int count = boundedCount(getShort(), 1);
    received.clear();
    received.reserve(std::min(count, veredaz::kMaxEntries));
    for (int i = 0; i < count; ++i) {
        const bool flag = veredaz::readFlag(*this);
        // Marks past the cap are still read.
        if (veredaz::keep(i, "received marks")) received.push_back(flag);
    }
}
