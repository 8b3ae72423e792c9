/*
 * The constructor sets the two ids; putData writes three ints, x, y and count, and packs last.
 */
#include "Game/MineBox/net/SendFeedMonsterMineMap.h"

#include "Network/packet/CommandId.h"

SendFeedMonsterMineMap::SendFeedMonsterMineMap() : CPacket(1000) {
    setCommandId(cmd::kFeedMonsterMineMap);
    setControllerId(1);
}

void SendFeedMonsterMineMap::putData(int x, int y, int count) {
    putInt(x);
    putInt(y);
    putInt(count);
    pack();
}
