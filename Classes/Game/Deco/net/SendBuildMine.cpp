/*
 * Writes the payment choice as one byte, then packs the finished body.
 */
#include "Game/Deco/net/SendBuildMine.h"

#include "Network/packet/CommandId.h"

SendBuildMine::SendBuildMine() : CPacket(1000) {
    setCommandId(cmd::kBuildMine);
    setControllerId(1);
}

void SendBuildMine::putData(bool paidWithRuby) {
    putByte(paidWithRuby ? 1 : 0);
    pack();
}
