/*
 * Collects the fields sown in one drag in three parallel lists that addSeed grows together;
 * putData writes the lists one after another, each behind its own count.
 */
#include "Game/Production/net/SendSeedingOnField.h"

#include "Network/packet/CommandId.h"

SendSeedingOnField::SendSeedingOnField() : CPacket(10000) {
    setCommandId(cmd::kSeedingOnField);
    setControllerId(1);
}

void SendSeedingOnField::addSeed(const std::string& seedId, int fieldId, bool ruby) {
    seedIds.push_back(seedId);
    fieldIds.push_back(fieldId);
    boughtWithRuby.push_back(ruby);
}

namespace {
// A string travels as a 16-bit length and its bytes.
int stringBytes(const std::string& s) {
    return 2 + static_cast<int>(s.size());
}
}  // namespace

bool SendSeedingOnField::hasRoomFor(const std::string& seedId) const {
    int bytes = 3 * 2;  // the three counts
    for (const std::string& seed : seedIds) bytes += stringBytes(seed);
    // A sowing costs its seed text plus 5 bytes: four for the field id and one for the ruby flag.
    // An empty batch asked about a four-letter seed gives 6 + 6 + 5 = 17 bytes.
    bytes += 5 * static_cast<int>(fieldIds.size());
    return bytes + stringBytes(seedId) + 5 <= getCapacity();
}

void SendSeedingOnField::putData() {
    putShort(static_cast<int>(seedIds.size()));
    for (const std::string& seed : seedIds) putString(seed);
    putShort(static_cast<int>(fieldIds.size()));
    for (int id : fieldIds) putInt(id);
    putShort(static_cast<int>(boughtWithRuby.size()));
    for (bool ruby : boughtWithRuby) putByte(ruby ? 1 : 0);
    pack();
}
