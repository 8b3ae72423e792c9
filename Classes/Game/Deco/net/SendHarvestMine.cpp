/*
 * Names no ore: the body is a single text, then packed.
 */
#include "Game/Deco/net/SendHarvestMine.h"

#include "Network/packet/CommandId.h"

SendHarvestMine::SendHarvestMine() : CPacket(1000) {
    setCommandId(cmd::kHarvestMine);
    setControllerId(1);
}

void SendHarvestMine::putData() {
    putString("");
    pack();
}
