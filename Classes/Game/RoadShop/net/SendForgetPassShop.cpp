/*
 * Carries one constant byte and no player input; putData() both writes and packs it.
 */
#include "Game/RoadShop/net/SendForgetPassShop.h"

#include "Network/packet/CommandId.h"

SendForgetPassShop::SendForgetPassShop() : CPacket(1000) {
    setCommandId(cmd::kForgetPassShop);
    setControllerId(1);
}

void SendForgetPassShop::putData() {
    putByte(1);
    pack();
}
