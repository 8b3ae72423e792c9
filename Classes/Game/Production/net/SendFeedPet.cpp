/*
 * Builds the feeding request from two server ids; the pet goes first, then the house.
 */
#include "Game/Production/net/SendFeedPet.h"

#include "Network/packet/CommandId.h"

SendFeedPet::SendFeedPet() : CPacket(16) {
    setCommandId(cmd::kFeedPet);
    setControllerId(1);
}

void SendFeedPet::putData(int petAutoId, int houseAutoId) {
    putInt(petAutoId);
    putInt(houseAutoId);
    pack();
}
