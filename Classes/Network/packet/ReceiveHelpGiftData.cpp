#include "Network/packet/ReceiveHelpGiftData.h"

namespace {
// An item id of at least its 16-bit length, and its int32 count.
constexpr int kMinGiftBytes = 2 + 4;
}  // namespace

ReceiveHelpGiftData::ReceiveHelpGiftData(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveHelpGiftData::readData() {
    parseHeader();
    count = boundedCount(getInt(), kMinGiftBytes);
    for (int i = 0; i < count; ++i) {
        itemIds.push_back(getString());
        counts.push_back(getInt());
    }
}
