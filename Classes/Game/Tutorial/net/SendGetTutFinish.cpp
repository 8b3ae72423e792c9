/*
 * Builds the question: the constructor addresses it, putData writes the body and packs it last.
 */
#include "Game/Tutorial/net/SendGetTutFinish.h"

#include "Network/packet/CommandId.h"

SendGetTutFinish::SendGetTutFinish() : CPacket(1000) {
    setCommandId(cmd::kGetTutFinish);
    setControllerId(1);
}

void SendGetTutFinish::putData() {
    putInt(1);
    pack();
}
