/*
 * Packs straight away, since the command id alone carries the request.
 */
#include "Game/Deco/net/SendRequestGetDecoData.h"

#include "Network/packet/CommandId.h"

SendRequestGetDecoData::SendRequestGetDecoData() : CPacket(1000) {
    setCommandId(cmd::kGetDecoData);
    setControllerId(1);
}

void SendRequestGetDecoData::putData() {
    pack();
}
