/*
 * Reads the header, then a counted list of part names appended to parts.
 */
#include "Game/Expansion/ReceiveGetExpansionData.h"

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
    // Stops early once a read has passed the payload's end.
    for (int i = 0; i < count && !readPastEnd(); ++i) parts.push_back(getString());
    eng::log("read packet expandata map done");
}
