/*
 * The constructor sets the ids; putData packs without writing any field.
 */
#include "Game/MineBox/net/SendFinishMineMap.h"

#include "Network/packet/CommandId.h"

SendFinishMineMap::SendFinishMineMap() : CPacket(1000) {
    setCommandId(cmd::kFinishMineMap);
    setControllerId(1);
}

void SendFinishMineMap::putData() {
    pack();
}
