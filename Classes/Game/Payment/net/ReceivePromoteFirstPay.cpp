#include "Game/Payment/net/ReceivePromoteFirstPay.h"

#include "engine/base/Log.h"

namespace {
// An item id of at least its 16-bit length, and its int32 count.
constexpr int kMinItemBytes = 2 + 4;
}  // namespace

ReceivePromoteFirstPay::ReceivePromoteFirstPay(const char* payload, int length) : CPacket(payload, length) {}

void ReceivePromoteFirstPay::readData() {
    parseHeader();
    active = getByte() != 0;
    goldBonus = getInt();
    minLevel = getInt();
    rubyPercent = getInt();
    int n = boundedCount(getInt(), kMinItemBytes);
    for (int i = 0; i < n; ++i) {
        std::string id = getString();
        int count = getInt();
        // The rewards reach the storage: a count below 1 would take items away.
        if (!keepItemId(id, "first-payment reward")) continue;
        if (count <= 0) {
            eng::log("reply %d: first-payment reward %s x%d left out", getCommandId(), id.c_str(), count);
            continue;
        }
        items.emplace(id, count);
    }
    rubyRequire = getInt();
}
