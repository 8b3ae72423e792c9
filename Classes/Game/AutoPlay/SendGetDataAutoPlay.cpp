/*
 * Builds command 20020, whose body is the single byte 0.
 */
#include "Game/AutoPlay/SendGetDataAutoPlay.h"

SendGetDataAutoPlay::SendGetDataAutoPlay() : CPacket(1000) {
    setCommandId(20020);
    setControllerId(1);
}

void SendGetDataAutoPlay::putData() {
    putByte(0);
    pack();
}
