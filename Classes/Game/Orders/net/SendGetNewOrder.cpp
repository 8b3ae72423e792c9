#include "Game/Orders/net/SendGetNewOrder.h"

#include "Network/packet/CommandId.h"

SendGetNewOrder::SendGetNewOrder() : CPacket(1000) {
    setCommandId(cmd::kGetNewOrder);
    setControllerId(1);
}

void SendGetNewOrder::putData(int kind, int slot, int paid) {
    putByte(kind);
    putByte(slot);
    putByte(paid);
    pack();
}
