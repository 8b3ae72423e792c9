/*
 * Gathers tool uses through addUse, which appends to all four lists together, so index i is one
 * use in each; putData then writes them list by list. Uses must be added before putData, which
 * packs the message.
 */
#include "Game/MineBox/net/SendUserListToolMineMap.h"

#include "Network/packet/CommandId.h"

SendUserListToolMineMap::SendUserListToolMineMap() : CPacket(1000) {
    setCommandId(cmd::kUseListToolMineMap);
    setControllerId(1);
}

void SendUserListToolMineMap::addUse(const std::string& tool, int x, int y, bool boughtWithRuby) {
    tools.push_back(tool);
    xs.push_back(x);
    ys.push_back(y);
    rubies.push_back(boughtWithRuby ? 1 : 0);
}

void SendUserListToolMineMap::putData() {
    const int n = size();
    putShort(n);
    for (const std::string& tool : tools) putString(tool);
    putShort(n);
    for (int x : xs) putInt(x);
    putShort(n);
    for (int y : ys) putInt(y);
    putShort(n);
    for (char ruby : rubies) putByte(ruby);
    pack();
}
