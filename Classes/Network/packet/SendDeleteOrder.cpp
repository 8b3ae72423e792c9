#include "Network/packet/SendDeleteOrder.h"

SendDeleteOrder::SendDeleteOrder() : CPacket(1000) {
    setCommandId(10003);
    setControllerId(1);
}

void SendDeleteOrder::putData(int kind, int slot) {
    putByte(kind);
    putByte(slot);
    pack();
}
