/*
 * The kFinishFishTent request has no arguments; its body is one constant integer.
 */
#include "Game/Fishing/net/SendFinishFishTent.h"

#include "Network/packet/CommandId.h"

SendFinishFishTent::SendFinishFishTent() : CPacket(1000) {
    setCommandId(cmd::kFinishFishTent);
    setControllerId(1);
}

void SendFinishFishTent::putData() {
    putInt(111);
    pack();
}
