/*
 * The constructor sets the ids; putData writes x and then y as ints, then packs.
 */
#include "Game/MineBox/net/SendReceiveGiftMineMap.h"

#include "Network/packet/CommandId.h"

SendReceiveGiftMineMap::SendReceiveGiftMineMap() : CPacket(1000) {
    setCommandId(cmd::kReceiveGiftMineMap);
    setControllerId(1);
}

void SendReceiveGiftMineMap::putData(int x, int y) {
    putInt(x);
    putInt(y);
    pack();
}
