#include "Game/Orders/net/SendGetOrderNpc.h"

#include "Network/packet/CommandId.h"

SendGetOrderNpc::SendGetOrderNpc() : CPacket(1000) {
    setCommandId(cmd::kGetOrderNpc);
    setControllerId(1);
}

void SendGetOrderNpc::putData(int kind) {
    putByte(kind);
    pack();
}
