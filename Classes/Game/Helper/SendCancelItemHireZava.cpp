/*
 * Sends the cancel command, whose body is one fixed integer.
 */
#include "Game/Helper/SendCancelItemHireZava.h"

SendCancelItemHireZava::SendCancelItemHireZava() : CPacket(1000) {
    setCommandId(11016);
    setControllerId(1);
}

void SendCancelItemHireZava::putData() {
    putInt(111);
    pack();
}
