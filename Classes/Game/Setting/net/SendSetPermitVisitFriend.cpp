/*
 * Writes the permission as a single byte and finishes with pack, under its own command id.
 */
#include "Game/Setting/net/SendSetPermitVisitFriend.h"

#include "Network/packet/CommandId.h"

SendSetPermitVisitFriend::SendSetPermitVisitFriend() : CPacket(100) {
    setCommandId(cmd::kSetPermitVisitFriend);
    setControllerId(1);
}

void SendSetPermitVisitFriend::putData(int permit) {
    putByte(permit);
    pack();
}
