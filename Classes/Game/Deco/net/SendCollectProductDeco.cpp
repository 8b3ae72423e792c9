/*
 * Writes the decoration's id as the whole body and packs it last.
 */
#include "Game/Deco/net/SendCollectProductDeco.h"

#include "Network/packet/CommandId.h"

SendCollectProductDeco::SendCollectProductDeco() : CPacket(1000) {
    setCommandId(cmd::kCollectProductDeco);
    setControllerId(1);
}

void SendCollectProductDeco::putData(int autoId) {
    putInt(autoId);
    pack();
}
