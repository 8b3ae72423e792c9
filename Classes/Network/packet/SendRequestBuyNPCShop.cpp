#include "Network/packet/SendRequestBuyNPCShop.h"

SendRequestBuyNPCShop::SendRequestBuyNPCShop() : CPacket(100) {
    setCommandId(11010);
    setControllerId(1);
}

void SendRequestBuyNPCShop::putData(char slot, bool boughtWithRuby) {
    putByte(slot);
    putByte(boughtWithRuby ? 1 : 0);
    pack();
}
