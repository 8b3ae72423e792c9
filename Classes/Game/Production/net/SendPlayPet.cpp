/*
 * Builds the tap harvest of a sleeping pet from its id alone.
 */
#include "Game/Production/net/SendPlayPet.h"

#include "Network/packet/CommandId.h"

SendPlayPet::SendPlayPet() : CPacket(16) {
    setCommandId(cmd::kPlayPet);
    setControllerId(1);
}

void SendPlayPet::putData(int petAutoId) {
    putInt(petAutoId);
    pack();
}
