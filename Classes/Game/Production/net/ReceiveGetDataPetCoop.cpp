/*
 * Turns the reply body into a list of pet houses, reading each one's fields in wire order.
 */
#include "Game/Production/net/ReceiveGetDataPetCoop.h"

#include "Network/packet/ListCount.h"

namespace {
// The type's 2-byte length, five ints and the rotated byte: 23 bytes before any character of the
// type.
constexpr int kMinHouseBytes = 2 + 4 * 5 + 1;
}

ReceiveGetDataPetCoop::ReceiveGetDataPetCoop(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetDataPetCoop::readData() {
    parseHeader();
    const int count = readListCount(*this, kMinHouseBytes);
    for (int i = 0; i < count; ++i) {
        CoopPetObject h;
        h.typeId = getString();
        h.x = getInt();
        h.y = getInt();
        h.autoId = getInt();
        h.extra = getInt();
        h.foodCount = getInt();
        h.rotated = getByte();
        houses.push_back(std::move(h));
    }
}
