/*
 * Builds command 20023, whose body is the single byte 1.
 */
#include "Game/AutoPlay/SendActiveDogCare.h"

SendActiveDogCare::SendActiveDogCare() : CPacket(1000) {
    setCommandId(20023);
    setControllerId(1);
}

void SendActiveDogCare::putData() {
    putByte(1);
    pack();
}
