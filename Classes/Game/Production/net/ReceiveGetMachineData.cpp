/*
 * Reads the machines in three passes over the body; the later two fill in the entries the first
 * one created, so the list's order must not change between them.
 */
#include "Game/Production/net/ReceiveGetMachineData.h"

#include <utility>

#include "Network/packet/ListCount.h"

namespace {
// Smallest first-pass block, 42 bytes: type length, four ints, time, slot count, time and two list
// counts. The later passes' 14 bytes or more per machine are not in it.
constexpr int kMinMachineBytes = 2 + 4 * 4 + 8 + 4 + 8 + 2 + 2;
constexpr int kTextBytes = 2;
}  // namespace

ReceiveGetMachineData::ReceiveGetMachineData(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetMachineData::readTexts(std::vector<std::string>& out) {
    const int count = boundedCount(getShort(), kTextBytes);
    for (int i = 0; i < count; ++i) {
        // A product goes to storage when collected and names its picture.
        std::string id = getString();
        // The id is already read when it is judged, so a rejected one leaves the following fields
        // aligned; the list then holds fewer entries than the count said.
        if (keepItemId(id, "machine's product")) out.push_back(std::move(id));
    }
}

void ReceiveGetMachineData::readData() {
    parseHeader();
    const int count = readListCount(*this, kMinMachineBytes);
    for (int i = 0; i < count; ++i) {
        MachineObj m;
        m.typeId = getString();
        m.x = getInt();
        m.y = getInt();
        m.rotated = getInt();
        m.autoId = getInt();
        m.headStartTime = static_cast<int>(getLong());
        m.slotCount = getInt();
        m.builtSince = static_cast<int>(getLong());
        readTexts(m.queue);
        readTexts(m.completed);
        machines.push_back(std::move(m));
    }
    for (MachineObj& m : machines) {
        m.lastInQueueTime = static_cast<int>(getLong());
        m.lastProduct = getString();
    }
    for (MachineObj& m : machines) m.level = getInt();
}
