#include "Game/Deco/net/ReceiveGetDataMine.h"

#include <utility>

namespace {
constexpr int kMinOreBytes = 2;
}  // namespace

ReceiveGetDataMine::ReceiveGetDataMine(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetDataMine::readData() {
    parseHeader();
    // A refusal carries only its header.
    if (getErrorCode() != 0) return;
    buildStart = static_cast<int>(getLong());
    const int n = boundedCount(getShort(), kMinOreBytes);
    for (int i = 0; i < n; ++i) {
        // An ore goes to storage when collected and names its picture.
        std::string ore = getString();
        if (keepItemId(ore, "mine's ore")) ores.push_back(std::move(ore));
    }
}
