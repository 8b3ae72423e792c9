/*
 * Collects the animals harvested in one drag; addAnimal keeps ids and kinds at matching indexes,
 * while putData writes the ids behind their count.
 */
#include "Game/Production/net/SendHarvestAnimal.h"

#include "Network/packet/CommandId.h"

SendHarvestAnimal::SendHarvestAnimal() : CPacket(1000) {
    setCommandId(cmd::kHarvestAnimal);
    setControllerId(1);
}

void SendHarvestAnimal::addAnimal(int animalId, const std::string& kind) {
    animalIds.push_back(animalId);
    animalKinds.push_back(kind);
}

void SendHarvestAnimal::putData() {
    putShort(static_cast<int>(animalIds.size()));
    for (int id : animalIds) putInt(id);
    pack();
}
