/*
 * Builds the whistle request, a four-byte house id in a 16-byte packet.
 */
#include "Game/Production/net/SendCallPet.h"

#include "Network/packet/CommandId.h"

SendCallPet::SendCallPet() : CPacket(16) {
    setCommandId(cmd::kCallPet);
    setControllerId(1);
}

void SendCallPet::putData(int houseAutoId) {
    putInt(houseAutoId);
    pack();
}
