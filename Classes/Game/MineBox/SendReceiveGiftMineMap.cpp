/*
 * Builds command 7007 with two ints, x before y, then packs it.
 */
#include "Game/MineBox/SendReceiveGiftMineMap.h"

SendReceiveGiftMineMap::SendReceiveGiftMineMap() : CPacket(1000) {
    setCommandId(7007);
    setControllerId(1);
}

void SendReceiveGiftMineMap::putData(int x, int y) {
    putInt(x);
    putInt(y);
    pack();
}
