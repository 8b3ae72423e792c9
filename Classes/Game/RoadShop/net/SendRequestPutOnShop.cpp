/*
 * Serialises the public fields as they stand when putData() runs; a field changed afterwards does
 * not reach the packet.
 */
#include "Game/RoadShop/net/SendRequestPutOnShop.h"

#include "Network/packet/CommandId.h"

SendRequestPutOnShop::SendRequestPutOnShop() : CPacket(1000) {
    setCommandId(cmd::kPutOnShop);
    setControllerId(1);
}

void SendRequestPutOnShop::putData() {
    putString(itemId);
    putShort(count);
    putInt(price);
    putByte(advertised ? 1 : 0);
    putByte(slot);
    pack();
}
