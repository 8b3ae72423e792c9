/*
 * Builds command 7015, which carries no fields, so packing is all putData() does.
 */
#include "Game/MineBox/SendFinishMineMap.h"

SendFinishMineMap::SendFinishMineMap() : CPacket(1000) {
    setCommandId(7015);
    setControllerId(1);
}

void SendFinishMineMap::putData() {
    pack();
}
