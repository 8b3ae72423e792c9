/*
 * Reads the boat order in one pass: the bonus and time fields, the crates, the next item ids and
 * the bonus item. Fields carry no tags, so the order of the reads is the format.
 */
#include "Network/packet/ReceiveGetDataOrderBoat.h"

namespace {
// Item text, count, gold, exp, filled, help asked, friend id, friend name.
constexpr int kMinCrateBytes = 2 + 2 + 2 + 2 + 1 + 1 + 4 + 2;
constexpr int kMinItemBytes = 2;
}  // namespace

ReceiveGetDataOrderBoat::ReceiveGetDataOrderBoat(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveGetDataOrderBoat::readData() {
    parseHeader();
    bonusTicket = getString();
    bonusExp = getShort();
    arrivalTime = getLong();
    departureTime = getLong();
    dockBuildStart = getLong();
    callNowCount = getInt();
    planeArrives = getByte() != 0;
    const int n = boundedCount(getShort(), kMinCrateBytes);
    for (int i = 0; i < n; ++i) {
        CrateObject crate;
        // The index is not sent; it is the crate's position in the list, so the third crate gets
        // 2.
        crate.index = i;
        crate.itemId = getString();
        crate.count = getShort();
        crate.gold = getShort();
        crate.exp = getShort();
        crate.filled = getBool();
        crate.helpAsked = getBool();
        crate.friendId = getInt();
        crate.friendName = getString();
        crates.push_back(std::move(crate));
    }
    const int m = boundedCount(getShort(), kMinItemBytes);
    for (int i = 0; i < m; ++i) nextItems.push_back(getString());
    // The bonus item follows both lists, so it is read correctly only if the loops consumed their
    // entries in full.
    bonusItem = getString();
    bonusItemCount = getByte();
}
