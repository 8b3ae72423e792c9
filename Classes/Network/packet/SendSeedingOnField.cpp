/*
 * Collects seedings through addSeed, then putData writes them as command 2002 in three parallel
 * lists, seed ids, field ids and ruby flags, each behind its own short count. Entries at the same
 * position belong to one seeding.
 */
#include "Network/packet/SendSeedingOnField.h"

SendSeedingOnField::SendSeedingOnField() : CPacket(10000) {
    setCommandId(2002);
    setControllerId(1);
}

void SendSeedingOnField::addSeed(const std::string& seedId, int fieldId, bool ruby) {
    seedIds.push_back(seedId);
    fieldIds.push_back(fieldId);
    boughtWithRuby.push_back(ruby);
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
