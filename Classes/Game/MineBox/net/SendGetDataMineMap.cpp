/*
 * After the constructor sets the ids, putData writes two flag bytes, paid before refresh, then
 * packs.
 */
#include "Game/MineBox/net/SendGetDataMineMap.h"

#include "Network/packet/CommandId.h"

SendGetDataMineMap::SendGetDataMineMap() : CPacket(1000) {
    setCommandId(cmd::kGetDataMineMap);
    setControllerId(1);
}

void SendGetDataMineMap::putData(bool paid, bool refresh) {
    putByte(paid ? 1 : 0);
    putByte(refresh ? 1 : 0);
    pack();
}
