/*
 * Command 17007 sends just the bought flag, 1 or 0, not the level wanted.
 */
#include "Game/Fishing/SendUpgradeLobsterPool.h"

SendUpgradeLobsterPool::SendUpgradeLobsterPool() : CPacket(1000) {
    setCommandId(17007);
    setControllerId(1);
}

void SendUpgradeLobsterPool::putData(bool bought) {
    putByte(bought ? 1 : 0);
    pack();
}
