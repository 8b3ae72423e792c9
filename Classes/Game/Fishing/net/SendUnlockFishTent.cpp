/*
 * The kUnlockFishTent request sends just the bought flag, 1 or 0, and no gold amount.
 */
#include "Game/Fishing/net/SendUnlockFishTent.h"

#include "Network/packet/CommandId.h"

SendUnlockFishTent::SendUnlockFishTent() : CPacket(1000) {
    setCommandId(cmd::kUnlockFishTent);
    setControllerId(1);
}

void SendUnlockFishTent::putData(bool bought) {
    putByte(bought ? 1 : 0);
    pack();
}
