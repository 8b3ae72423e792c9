#include "Network/packet/SendDeliverOrder.h"

SendDeliverOrder::SendDeliverOrder() : CPacket(1000) {
    setCommandId(10002);
    setControllerId(1);
}

void SendDeliverOrder::putData(int kind, int slot, int bought) {
    putByte(kind);
    putByte(slot);
    putByte(bought);
    pack();
}
