/*
 * Turns the reply body into a list of fields, reading each one's values in wire order.
 */
#include "Game/Production/net/ReceiveGetFieldData.h"

#include "Network/packet/ListCount.h"

namespace {
// Two texts count with their 2-byte lengths only, beside four ints and a 64-bit time: 28 bytes at
// least.
constexpr int kMinFieldBytes = 2 + 4 * 4 + 2 + 8;
}

ReceiveGetFieldData::ReceiveGetFieldData(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetFieldData::readData() {
    parseHeader();
    const int count = readListCount(*this, kMinFieldBytes);
    for (int i = 0; i < count; ++i) {
        FieldObj f;
        f.extra = getString();
        f.x = getInt();
        f.y = getInt();
        f.rotated = getInt();
        f.autoId = getInt();
        f.typeId = getString();
        f.startTime = getLong();
        fields.push_back(std::move(f));
    }
}
