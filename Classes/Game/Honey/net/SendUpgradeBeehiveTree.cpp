/*
 * Builds a request whose body is one byte: 1 for any non-zero flag, otherwise 0.
 */
#include "Game/Honey/net/SendUpgradeBeehiveTree.h"

#include "Network/packet/CommandId.h"

SendUpgradeBeehiveTree::SendUpgradeBeehiveTree() : CPacket(1000) {
    setCommandId(cmd::kUpgradeBeehiveTree);
    setControllerId(1);
}

void SendUpgradeBeehiveTree::putData(int boughtWithRuby) {
    putByte(boughtWithRuby ? 1 : 0);
    pack();
}
