/*
 * Decodes the whole fishing state in one pass: dock, boats, queue slots, then the pool. Fields
 * have no tags, so each read must keep its place and width.
 */
#include "Game/Fishing/net/ReceiveGetDataFishing.h"

#include <cstdint>

namespace {
// The shortest boat record, with an empty tool, is 11 bytes.
constexpr int kMinBoatBytes = 2 + 8 + 1;
constexpr int kSlotBytes = 4;

// Times travel as 64-bit values; the game clock keeps their low 32 bits.
long lowWord(long long value) {
    // The low word is read as signed: -1 stays -1, while 4294967297 becomes 1.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}
}  // namespace

ReceiveGetDataFishing::ReceiveGetDataFishing(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetDataFishing::readData() {
    parseHeader();
    dockBuildTime = lowWord(getLong());
    const int boatCount = boundedCount(getShort(), kMinBoatBytes);
    for (int i = 0; i < boatCount; ++i) {
        const std::string tool = getString();
        const long start = lowWord(getLong());
        const int index = getByte();
        boats.emplace_back(tool, start, index);
    }
    const int slotCount = boundedCount(getShort(), kSlotBytes);
    for (int i = 0; i < slotCount; ++i) slotStarts.push_back(getInt());
    poolBuildTime = lowWord(getLong());
    poolLevel = getByte();
    poolX = getInt();
    poolY = getInt();
    poolFlip = getByte() != 0;
}
