/*
 * Builds command 1031, whose whole body is the permit value written as one byte.
 */
#include "Network/packet/SendSetPermitVisitFriend.h"

SendSetPermitVisitFriend::SendSetPermitVisitFriend() : CPacket(100) {
    setCommandId(1031);
    setControllerId(1);
}

void SendSetPermitVisitFriend::putData(int permit) {
    putByte(permit);
    pack();
}
