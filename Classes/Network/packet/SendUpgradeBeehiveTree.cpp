/*
 * Builds command 20006 with one flag byte; a non-zero argument of whatever size is sent as 1.
 */
#include "Network/packet/SendUpgradeBeehiveTree.h"

SendUpgradeBeehiveTree::SendUpgradeBeehiveTree() : CPacket(1000) {
    setCommandId(20006);
    setControllerId(1);
}

void SendUpgradeBeehiveTree::putData(int boughtWithRuby) {
    putByte(boughtWithRuby ? 1 : 0);
    pack();
}
