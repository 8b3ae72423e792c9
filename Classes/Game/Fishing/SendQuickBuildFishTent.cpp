/*
 * Command 17008 takes no arguments; putData writes a fixed integer and packs.
 */
#include "Game/Fishing/SendQuickBuildFishTent.h"

SendQuickBuildFishTent::SendQuickBuildFishTent() : CPacket(1000) {
    setCommandId(17008);
    setControllerId(1);
}

void SendQuickBuildFishTent::putData() {
    putInt(111);
    pack();
}
