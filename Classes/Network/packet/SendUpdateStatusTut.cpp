/*
 * Builds command 1006, whose whole body is the step id written as a short.
 */
#include "Network/packet/SendUpdateStatusTut.h"

SendUpdateStatusTut::SendUpdateStatusTut() : CPacket(1000) {
    setCommandId(1006);
    setControllerId(1);
}

void SendUpdateStatusTut::putData(int idStep) {
    putShort(idStep);
    pack();
}
