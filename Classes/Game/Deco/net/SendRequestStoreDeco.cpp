/*
 * Identifies the decoration by its id alone, written before the packing.
 */
#include "Game/Deco/net/SendRequestStoreDeco.h"

#include "Network/packet/CommandId.h"

SendRequestStoreDeco::SendRequestStoreDeco() : CPacket(1000) {
    setCommandId(cmd::kStoreDeco);
    setControllerId(1);
}

void SendRequestStoreDeco::putData(int autoId) {
    putInt(autoId);
    pack();
}
