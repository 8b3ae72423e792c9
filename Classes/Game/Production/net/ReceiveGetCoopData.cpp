/*
 * Turns the reply body into a list of coops, reading each one's fields in wire order.
 */
#include "Game/Production/net/ReceiveGetCoopData.h"

#include <utility>

#include "Network/packet/ListCount.h"

namespace {
// The type's 2-byte length and four ints: 18 bytes before any character of the type.
constexpr int kMinCoopBytes = 2 + 4 * 4;
}

ReceiveGetCoopData::ReceiveGetCoopData(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetCoopData::readData() {
    parseHeader();
    const int count = readListCount(*this, kMinCoopBytes);
    for (int i = 0; i < count; ++i) {
        CoopObj c;
        c.typeId = getString();
        c.x = getInt();
        c.y = getInt();
        c.autoId = getInt();
        c.extra = getInt();
        coops.push_back(std::move(c));
    }
}
