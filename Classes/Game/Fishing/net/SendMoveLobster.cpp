/*
 * The kMoveLobster body is x, y and then flip as 1 or 0, in that order.
 */
#include "Game/Fishing/net/SendMoveLobster.h"

#include "Network/packet/CommandId.h"

SendMoveLobster::SendMoveLobster() : CPacket(1000) {
    setCommandId(cmd::kMoveLobster);
    setControllerId(1);
}

void SendMoveLobster::putData(int x, int y, bool flip) {
    putInt(x);
    putInt(y);
    putByte(flip ? 1 : 0);
    pack();
}
