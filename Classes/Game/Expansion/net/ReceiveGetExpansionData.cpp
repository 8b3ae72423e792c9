#include "Game/Expansion/net/ReceiveGetExpansionData.h"

#include "Network/packet/ListCount.h"
#include "engine/base/Log.h"

namespace {
constexpr int kMinNameBytes = 2;
}

ReceiveGetExpansionData::ReceiveGetExpansionData(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveGetExpansionData::readData() {
    parseHeader();
    eng::log("read packet expandata map");
    const int count = readListCount(*this, kMinNameBytes);
    // The count is bounded by the bytes left; a list cut short is dropped whole by its reading.
    for (int i = 0; i < count; ++i) parts.push_back(getString());
    eng::log("read packet expandata map done");
}
