#include "Network/packet/SendGetOrderNpc.h"

SendGetOrderNpc::SendGetOrderNpc() : CPacket(1000) {
    setCommandId(10001);
    setControllerId(1);
}

void SendGetOrderNpc::putData(int kind) {
    putByte(kind);
    pack();
}
