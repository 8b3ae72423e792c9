#include "Game/OrderBoat/net/ReceiveGetDataOrderBoat.h"

#include "Utility/CStringUtils.h"
#include "engine/base/Log.h"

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
        crate.index = i;
        crate.itemId = getString();
        crate.count = getShort();
        crate.gold = getShort();
        crate.exp = getShort();
        crate.filled = getBool();
        crate.helpAsked = getBool();
        crate.friendId = getInt();
        crate.friendName = CStringUtils::clipText(getString(), CStringUtils::kPlayerNameBytes, "helper name");
        // Crates keep their places (replies name them by position); one whose item this client
        // cannot hold has nothing it could load.
        bool usable = crate.itemId.empty() || keepItemId(crate.itemId, "crate");
        // A fill takes the count and pays the gold and experience: a count below 1 or a payment below
        // 0 would turn one into the other.
        if (usable && ((!crate.itemId.empty() && crate.count < 1) || crate.gold < 0 || crate.exp < 0)) {
            eng::log("crate %d of %d %s for %d gold and %d exp refused", i, crate.count, crate.itemId.c_str(),
                     crate.gold, crate.exp);
            usable = false;
        }
        if (!usable) {
            crate.itemId.clear();
            crate.count = 0;
            crate.gold = 0;
            crate.exp = 0;
            crate.filled = true;
        }
        crates.push_back(std::move(crate));
    }
    const int m = boundedCount(getShort(), kMinItemBytes);
    for (int i = 0; i < m; ++i) {
        std::string item = getString();
        if (keepItemId(item, "next boat's item")) nextItems.push_back(std::move(item));
    }
    bonusItem = getString();
    bonusItemCount = getByte();
    if (!bonusItem.empty() && !keepItemId(bonusItem, "boat bonus")) {
        bonusItem.clear();
        bonusItemCount = 0;
    }
}
