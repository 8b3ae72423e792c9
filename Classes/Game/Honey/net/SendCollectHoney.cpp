/*
 * Builds the request: the constructor sets its ids, putData writes the body and packs it.
 */
#include "Game/Honey/net/SendCollectHoney.h"

#include "Network/packet/CommandId.h"

SendCollectHoney::SendCollectHoney() : CPacket(1000) {
    setCommandId(cmd::kCollectHoney);
    setControllerId(1);
}

void SendCollectHoney::putData(int beehiveIndex) {
    putInt(beehiveIndex);
    pack();
}
