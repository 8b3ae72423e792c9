/*
 * Builds the clearing request from serverId and bought, which the caller sets before putData.
 */
#include "Game/Production/net/SendClearMapItem.h"

#include "Network/packet/CommandId.h"

SendClearMapItem::SendClearMapItem() : CPacket(1000) {
    setCommandId(cmd::kClearMapItem);
    setControllerId(1);
}

void SendClearMapItem::putData() {
    putInt(serverId);
    putByte(bought);
    pack();
}
