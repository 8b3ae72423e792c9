/*
 * The kQuickBuildFishTent request carries no price or other argument, just one constant integer.
 */
#include "Game/Fishing/net/SendQuickBuildFishTent.h"

#include "Network/packet/CommandId.h"

SendQuickBuildFishTent::SendQuickBuildFishTent() : CPacket(1000) {
    setCommandId(cmd::kQuickBuildFishTent);
    setControllerId(1);
}

void SendQuickBuildFishTent::putData() {
    putInt(111);
    pack();
}
