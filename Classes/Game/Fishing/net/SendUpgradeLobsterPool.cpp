/*
 * The kUpgradeLobsterPool request sends just the bought flag, 1 or 0, not the level wanted.
 */
#include "Game/Fishing/net/SendUpgradeLobsterPool.h"

#include "Network/packet/CommandId.h"

SendUpgradeLobsterPool::SendUpgradeLobsterPool() : CPacket(1000) {
    setCommandId(cmd::kUpgradeLobsterPool);
    setControllerId(1);
}

void SendUpgradeLobsterPool::putData(bool bought) {
    putByte(bought ? 1 : 0);
    pack();
}
