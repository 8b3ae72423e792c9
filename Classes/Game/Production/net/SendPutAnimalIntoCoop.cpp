/*
 * Builds the animal purchase from its public fields, which the caller fills before putData writes
 * them in turn.
 */
#include "Game/Production/net/SendPutAnimalIntoCoop.h"

#include "Network/packet/CommandId.h"

SendPutAnimalIntoCoop::SendPutAnimalIntoCoop() : CPacket(1000) {
    setCommandId(cmd::kPutAnimalIntoCoop);
    setControllerId(1);
}

void SendPutAnimalIntoCoop::putData() {
    putString(animalTypeId);
    putInt(coopAutoId);
    putByte(payWithRuby);
    pack();
}
