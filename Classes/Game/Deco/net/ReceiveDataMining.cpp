#include "Game/Deco/net/ReceiveDataMining.h"

#include <utility>

namespace {
constexpr int kMinOreBytes = 2;
}  // namespace

ReceiveDataMining::ReceiveDataMining(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveDataMining::readData() {
    parseHeader();
    // A refusal carries only its header.
    if (getErrorCode() != 0) return;
    const int n = boundedCount(getShort(), kMinOreBytes);
    for (int i = 0; i < n; ++i) {
        // An ore goes to storage when collected and names its picture.
        std::string ore = getString();
        if (keepItemId(ore, "mined ore")) ores.push_back(std::move(ore));
    }
}
