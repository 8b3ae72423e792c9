/*
 * Sends no owner id, unlike the buy from another player; the ruby flag travels as byte 1 or 0.
 */
#include "Game/RoadShop/net/SendRequestBuyNPCShop.h"

#include "Network/packet/CommandId.h"

SendRequestBuyNPCShop::SendRequestBuyNPCShop() : CPacket(100) {
    setCommandId(cmd::kBuyNpcShop);
    setControllerId(1);
}

void SendRequestBuyNPCShop::putData(char slot, bool boughtWithRuby) {
    putByte(slot);
    putByte(boughtWithRuby ? 1 : 0);
    pack();
}
