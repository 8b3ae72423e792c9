/*
 * Has a constant body, so putData() takes no arguments but must still run to pack the packet.
 */
#include "Game/RoadShop/net/SendDoneTimeForgetPass.h"

#include "Network/packet/CommandId.h"

SendDoneTimeForgetPass::SendDoneTimeForgetPass() : CPacket(1000) {
    setCommandId(cmd::kDoneTimeForgetPass);
    setControllerId(1);
}

void SendDoneTimeForgetPass::putData() {
    putInt(11);
    pack();
}
