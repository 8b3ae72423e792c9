/*
 * Collects the fed animals in two parallel lists, which addAnimal grows together, then writes the
 * ids and the flags, each list behind its own count.
 */
#include "Game/Production/net/SendFeedAnimal.h"

#include "Network/packet/CommandId.h"

SendFeedAnimal::SendFeedAnimal() : CPacket(1000) {
    setCommandId(cmd::kFeedAnimal);
    setControllerId(1);
}

void SendFeedAnimal::addAnimal(int animalId, bool ruby) {
    animalIds.push_back(animalId);
    boughtWithRuby.push_back(ruby);
}

void SendFeedAnimal::putData() {
    // Two animals take 4 + 5 * 2 = 14 bytes, the sum hasRoom reckons with.
    putShort(static_cast<int>(animalIds.size()));
    for (int id : animalIds) putInt(id);
    putShort(static_cast<int>(boughtWithRuby.size()));
    for (bool ruby : boughtWithRuby) putByte(ruby ? 1 : 0);
    pack();
}
