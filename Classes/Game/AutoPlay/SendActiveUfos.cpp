/*
 * Builds command 20024, whose body is the single byte 1.
 */
#include "Game/AutoPlay/SendActiveUfos.h"

SendActiveUfos::SendActiveUfos() : CPacket(1000) {
    setCommandId(20024);
    setControllerId(1);
}

void SendActiveUfos::putData() {
    putByte(1);
    pack();
}
