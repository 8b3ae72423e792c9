/*
 * Builds command 7010 with three ints, x, y and count, before it is packed.
 */
#include "Game/MineBox/SendFeedMonsterMineMap.h"

SendFeedMonsterMineMap::SendFeedMonsterMineMap() : CPacket(1000) {
    setCommandId(7010);
    setControllerId(1);
}

void SendFeedMonsterMineMap::putData(int x, int y, int count) {
    putInt(x);
    putInt(y);
    putInt(count);
    pack();
}
