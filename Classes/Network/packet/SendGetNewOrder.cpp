#include "Network/packet/SendGetNewOrder.h"

SendGetNewOrder::SendGetNewOrder() : CPacket(1000) {
    setCommandId(10009);
    setControllerId(1);
}

void SendGetNewOrder::putData(int kind, int slot, int paid) {
    putByte(kind);
    putByte(slot);
    putByte(paid);
    pack();
}
