/*
 * Fixes command and controller on construction; putData then writes the owner before the two flags
 * and packs.
 */
#include "Game/OrderBoat/net/SendGetDataOrderBoat.h"

#include "Network/packet/CommandId.h"

SendGetDataOrderBoat::SendGetDataOrderBoat() : CPacket(1000) {
    setCommandId(cmd::kGetDataOrderBoat);
    setControllerId(1);
}

void SendGetDataOrderBoat::putData(int ownerId, char renew, char paid) {
    putInt(ownerId);
    putByte(renew);
    putByte(paid);
    pack();
}
