/*
 * Turns the ruby choice into a single 1 or 0 byte before packing.
 */
#include "Game/Deco/net/SendFinishBuildMine.h"

#include "Network/packet/CommandId.h"

SendFinishBuildMine::SendFinishBuildMine() : CPacket(1000) {
    setCommandId(cmd::kFinishBuildMine);
    setControllerId(1);
}

void SendFinishBuildMine::putData(bool withRuby) {
    putByte(withRuby ? 1 : 0);
    pack();
}
