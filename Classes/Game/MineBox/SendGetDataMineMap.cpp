/*
 * Builds command 7005 with two flag bytes, paid before refresh, each 0 or 1.
 */
#include "Game/MineBox/SendGetDataMineMap.h"

SendGetDataMineMap::SendGetDataMineMap() : CPacket(1000) {
    setCommandId(7005);
    setControllerId(1);
}

void SendGetDataMineMap::putData(bool paid, bool refresh) {
    putByte(paid ? 1 : 0);
    putByte(refresh ? 1 : 0);
    pack();
}
