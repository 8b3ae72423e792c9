/*
 * Command 17014 writes x, y, then flip as 1 or 0, in that order.
 */
#include "Game/Fishing/SendMoveLobster.h"

SendMoveLobster::SendMoveLobster() : CPacket(1000) {
    setCommandId(17014);
    setControllerId(1);
}

void SendMoveLobster::putData(int x, int y, bool flip) {
    putInt(x);
    putInt(y);
    putByte(flip ? 1 : 0);
    pack();
}
