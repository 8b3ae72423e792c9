#include "Game/Hud/ReceiveGift.h"

namespace {
// An item id of at least its 16-bit length, and its int32 amount.
constexpr int kMinItemBytes = 2 + 4;
}  // namespace

ReceiveGift::ReceiveGift(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGift::readData() {
    parseHeader();
    error = getInt();
    if (error != 0) return;
    // A count the remaining bytes cannot hold is bounded, and the reply is marked short.
    count = boundedCount(getInt(), kMinItemBytes);
    for (int i = 0; i < count; ++i) {
        itemIds.push_back(getString());
        amounts.push_back(getInt());
    }
}
