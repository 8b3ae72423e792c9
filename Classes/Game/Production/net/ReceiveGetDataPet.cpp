/*
 * Turns the reply body into a list of pets, reading each one's fields in wire order.
 */
#include "Game/Production/net/ReceiveGetDataPet.h"

#include "Network/packet/ListCount.h"

namespace {
// Two ints, the type's 2-byte length, the 64-bit time and the fed byte: 19 bytes at least.
constexpr int kMinPetBytes = 4 + 4 + 2 + 8 + 1;
}

ReceiveGetDataPet::ReceiveGetDataPet(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetDataPet::readData() {
    parseHeader();
    const int count = readListCount(*this, kMinPetBytes);
    for (int i = 0; i < count; ++i) {
        PetObject p;
        p.autoId = getInt();
        p.houseId = getInt();
        p.typeId = getString();
        p.harvestTime = static_cast<int>(getLong());
        p.fed = getByte();
        pets.push_back(std::move(p));
    }
}
