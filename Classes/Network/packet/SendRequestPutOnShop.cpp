#include "Network/packet/SendRequestPutOnShop.h"

SendRequestPutOnShop::SendRequestPutOnShop() : CPacket(1000) {
    setCommandId(11001);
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
