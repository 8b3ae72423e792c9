#include "Game/Orders/net/SendDeleteOrder.h"

#include "Network/packet/CommandId.h"

SendDeleteOrder::SendDeleteOrder() : CPacket(1000) {
    setCommandId(cmd::kDeleteOrder);
    setControllerId(1);
}

void SendDeleteOrder::putData(int kind, int slot) {
    putByte(kind);
    putByte(slot);
    pack();
}
