#include "Game/Deco/net/ReceiveDataMining.h"

namespace {
constexpr int kMinOreBytes = 2;
}  // namespace

ReceiveDataMining::ReceiveDataMining(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveDataMining::readData() {
    parseHeader();
    // A refusal carries only its header.
    if (getErrorCode() != 0) return;
    const int n = boundedCount(getShort(), kMinOreBytes);
    for (int i = 0; i < n; ++i) ores.push_back(getString());
}
