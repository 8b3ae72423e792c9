#include "Game/Friend/net/ReceiveHelpGiftData.h"

#include "Utility/CStringUtils.h"

namespace {
// An item id of at least its 16-bit length, and its int32 count.
constexpr int kMinGiftBytes = 2 + 4;
}  // namespace

ReceiveHelpGiftData::ReceiveHelpGiftData(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveHelpGiftData::readData() {
    parseHeader();
    count = boundedCount(getInt(), kMinGiftBytes);
    for (int i = 0; i < count; ++i) {
        std::string id = getString();
        int n = getInt();
        if (!CStringUtils::isItemId(id)) {
            id.clear();
            n = 0;
        }
        itemIds.push_back(id);
        counts.push_back(n);
    }
}
