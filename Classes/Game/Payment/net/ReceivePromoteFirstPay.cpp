#include "Game/Payment/net/ReceivePromoteFirstPay.h"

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
        items.emplace(id, count);
    }
    rubyRequire = getInt();
}
