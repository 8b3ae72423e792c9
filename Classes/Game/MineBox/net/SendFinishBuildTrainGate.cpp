/*
 * The constructor sets the ids; putData writes the flag as one byte, then packs.
 */
#include "Game/MineBox/net/SendFinishBuildTrainGate.h"

#include "Network/packet/CommandId.h"

SendFinishBuildTrainGate::SendFinishBuildTrainGate() : CPacket(1000) {
    setCommandId(cmd::kFinishBuildTrainGate);
    setControllerId(1);
}

void SendFinishBuildTrainGate::putData(bool withRuby) {
    putByte(withRuby ? 1 : 0);
    pack();
}
