#include "Network/packet/SendBuyMissItem.h"

#include "Network/packet/CommandId.h"

SendBuyMissItem::SendBuyMissItem() : CPacket(1000) {
    setCommandId(cmd::kBuyMissItem);
    setControllerId(1);
}

void SendBuyMissItem::putData() {
    putString(itemId);
    putInt(count);
    pack();
}
