#include "Network/packet/SendBuyMissItem.h"

SendBuyMissItem::SendBuyMissItem() : CPacket(1000) {
    setCommandId(1009);
    setControllerId(1);
}

void SendBuyMissItem::putData() {
    putString(itemId);
    putInt(count);
    pack();
}
