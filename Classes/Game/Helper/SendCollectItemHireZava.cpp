/*
 * Sends the collect command; its body is one fixed integer.
 */
#include "Game/Helper/SendCollectItemHireZava.h"

SendCollectItemHireZava::SendCollectItemHireZava() : CPacket(1000) {
    setCommandId(11014);
    setControllerId(1);
}

void SendCollectItemHireZava::putData() {
    putInt(111);
    pack();
}
