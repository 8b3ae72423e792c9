/*
 * Asks for the helper's data with one fixed integer.
 */
#include "Game/Helper/SendGetDataZava.h"

SendGetDataZava::SendGetDataZava() : CPacket(1000) {
    setCommandId(11015);
    setControllerId(1);
}

void SendGetDataZava::putData() {
    putInt(111);
    pack();
}
