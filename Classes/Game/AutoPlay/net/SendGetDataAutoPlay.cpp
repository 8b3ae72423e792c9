/*
 * Builds the state request, which carries only a fixed zero byte.
 */
#include "Game/AutoPlay/net/SendGetDataAutoPlay.h"

#include "Network/packet/CommandId.h"

SendGetDataAutoPlay::SendGetDataAutoPlay() : CPacket(1000) {
    setCommandId(cmd::kGetDataAutoPlay);
    setControllerId(1);
}

void SendGetDataAutoPlay::putData() {
    putByte(0);
    pack();
}
