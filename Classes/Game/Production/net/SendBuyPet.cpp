/*
 * Builds the pet purchase from its public fields, which must be set before putData.
 */
#include "Game/Production/net/SendBuyPet.h"

#include "Network/packet/CommandId.h"

SendBuyPet::SendBuyPet() : CPacket(1000) {
    setCommandId(cmd::kBuyPet);
    setControllerId(1);
}

void SendBuyPet::putData() {
    putString(petId);
    putInt(petHouseAutoId);
    putByte(payWithRuby);
    pack();
}
