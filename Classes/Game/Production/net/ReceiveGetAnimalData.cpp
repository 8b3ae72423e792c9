/*
 * Turns the reply body into a list of animals, reading each one's fields in wire order.
 */
#include "Game/Production/net/ReceiveGetAnimalData.h"

#include "Network/packet/ListCount.h"

namespace {
// Two ints, the type's 2-byte length and the 64-bit time: 18 bytes before any character of the
// type.
constexpr int kMinAnimalBytes = 4 + 4 + 2 + 8;
}

ReceiveGetAnimalData::ReceiveGetAnimalData(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetAnimalData::readData() {
    parseHeader();
    const int count = readListCount(*this, kMinAnimalBytes);
    for (int i = 0; i < count; ++i) {
        AnimalObj a;
        a.autoId = getInt();
        a.coopId = getInt();
        a.typeId = getString();
        a.startTime = getLong();
        animals.push_back(std::move(a));
    }
}
