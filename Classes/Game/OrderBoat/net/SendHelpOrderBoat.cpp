/*
 * Like the owner's fill request, but the boat owner's id goes ahead of the two bytes.
 */
#include "Game/OrderBoat/net/SendHelpOrderBoat.h"

#include "Network/packet/CommandId.h"

SendHelpOrderBoat::SendHelpOrderBoat() : CPacket(1000) {
    setCommandId(cmd::kHelpOrderBoat);
    setControllerId(1);
}

void SendHelpOrderBoat::putData(int ownerId, char index, char bought) {
    putInt(ownerId);
    putByte(index);
    putByte(bought);
    pack();
}
