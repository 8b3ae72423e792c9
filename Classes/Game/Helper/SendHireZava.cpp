/*
 * Sends the chosen hire offer's index as one byte.
 */
#include "Game/Helper/SendHireZava.h"

SendHireZava::SendHireZava() : CPacket(1000) {
    setCommandId(11011);
    setControllerId(1);
}

void SendHireZava::putData(int index) {
    putByte(index);
    pack();
}
