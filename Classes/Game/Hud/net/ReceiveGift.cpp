#include "Game/Hud/net/ReceiveGift.h"

#include "engine/base/Log.h"

namespace {
// An item id of at least its 16-bit length, and its int32 amount.
constexpr int kMinItemBytes = 2 + 4;
}  // namespace

ReceiveGift::ReceiveGift(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGift::readData() {
    parseHeader();
    error = getInt();
    if (error == 0) {
        // A count the remaining bytes cannot hold is bounded, and the reply is marked short.
        const int n = boundedCount(getInt(), kMinItemBytes);
        for (int i = 0; i < n; ++i) {
            std::string id = getString();
            const int amount = getInt();
            // The gifts reach the storage: an unusable id or an amount below 1 is no gift.
            if (!keepItemId(id, "gift")) continue;
            if (amount <= 0) {
                eng::log("reply %d: gift %s x%d left out", getCommandId(), id.c_str(), amount);
                continue;
            }
            itemIds.push_back(std::move(id));
            amounts.push_back(amount);
        }
        count = static_cast<int>(itemIds.size());
    }
    // A refusal cut short (its header alone, or part of its body) is the header's error, with no gifts.
    if (readPastEnd() && getErrorCode() != 0) {
        error = getErrorCode();
        count = 0;
        itemIds.clear();
        amounts.clear();
    }
}
