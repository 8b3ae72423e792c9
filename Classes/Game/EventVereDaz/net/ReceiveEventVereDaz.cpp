/*
 * Reads the week's state strictly in wire order; unused values are read too, since skipping one
 * would shift every field after it.
 */
#include "Game/EventVereDaz/net/ReceiveEventVereDaz.h"

#include <algorithm>

#include "Game/EventVereDaz/net/VereDazWire.h"

using veredaz::readFlag;

void ReceiveEventVereDaz::readData() {
    parseHeader();
    event = readFlag(*this);
    weight = getInt();
    veredaz::readFood(*this, food, foodWeight);
    const int slots = boundedCount(getShort(), veredaz::kSlotBytes);
    recentSlots.clear();
    // Capped, so a large count does not reserve memory for records that will be dropped.
    recentSlots.reserve(std::min(slots, veredaz::kMaxEntries));
    for (int i = 0; i < slots; ++i) {
        // Each record is read whole even when dropped. For 3 slots, keep() below gets 2, 1, 0, the
        // number of newer records still to come.
        getInt();
        FeedTimeObject2 slot;
        slot.hour = getInt();
        slot.fed = readFlag(*this);
        // The latest records count: the oldest ones beyond the bound are dropped.
        if (veredaz::keep(slots - 1 - i, "slot records")) recentSlots.push_back(slot);
    }
    combo = getByte();
    oldCombo = getByte();
    canChangeFood = readFlag(*this);
    unusedByte = getByte();
    serverTime = getString();
    serverWeekday = getByte();
    feedHours = veredaz::readInts(*this);
    comboPercents = veredaz::readInts(*this);
    feedDuration = getByte();
    rewardReceived = readFlag(*this);
    startWeekday = getByte();
    unusedFlag = getByte();
    weightPoints = veredaz::readInts(*this);
    claryWeight = getInt();
    claryHours = getInt();
}
