/*
 * The constructor sets the ids; putData writes the tool string, x, y and a flag byte, in that
 * order, then packs.
 */
#include "Game/MineBox/net/SendUseToolMineMap.h"

#include "Network/packet/CommandId.h"

SendUseToolMineMap::SendUseToolMineMap() : CPacket(1000) {
    setCommandId(cmd::kUseToolMineMap);
    setControllerId(1);
}

void SendUseToolMineMap::putData(const std::string& tool, int x, int y, bool boughtWithRuby) {
    putString(tool);
    putInt(x);
    putInt(y);
    putByte(boughtWithRuby ? 1 : 0);
    pack();
}
