#include "Game/ZooEvent/net/SendBuyKey.h"

#include "Network/packet/CommandId.h"

SendBuyKey::SendBuyKey() : CPacket(1000) {
    setCommandId(cmd::kBuyKey);
    setControllerId(1);
}

void SendBuyKey::putData() {
    pack();
}
