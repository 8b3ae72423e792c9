/*
 * Sends a fixed int as its body, so the caller passes no arguments.
 */
#include "Game/Deco/net/SendGetDynamicDataDeco.h"

#include "Network/packet/CommandId.h"

SendGetDynamicDataDeco::SendGetDynamicDataDeco() : CPacket(1000) {
    setCommandId(cmd::kGetDynamicDataDeco);
    setControllerId(1);
}

void SendGetDynamicDataDeco::putData() {
    putInt(1);
    pack();
}
