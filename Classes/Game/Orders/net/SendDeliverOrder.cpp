#include "Game/Orders/net/SendDeliverOrder.h"

#include "Network/packet/CommandId.h"

SendDeliverOrder::SendDeliverOrder() : CPacket(1000) {
    setCommandId(cmd::kDeliverOrder);
    setControllerId(1);
}

void SendDeliverOrder::putData(int kind, int slot, int bought) {
    putByte(kind);
    putByte(slot);
    putByte(bought);
    pack();
}
