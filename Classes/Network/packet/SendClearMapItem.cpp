#include "Network/packet/SendClearMapItem.h"

SendClearMapItem::SendClearMapItem() : CPacket(1000) {
    setCommandId(7002);
    setControllerId(1);
}

void SendClearMapItem::putData() {
    putInt(serverId);
    putByte(bought);
    pack();
}
