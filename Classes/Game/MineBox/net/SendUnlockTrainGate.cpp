/*
 * The constructor sets the ids; putData writes a single byte, 1 or 0, and packs.
 */
#include "Game/MineBox/net/SendUnlockTrainGate.h"

#include "Network/packet/CommandId.h"

SendUnlockTrainGate::SendUnlockTrainGate() : CPacket(1000) {
    setCommandId(cmd::kUnlockTrainGate);
    setControllerId(1);
}

void SendUnlockTrainGate::putData(bool boughtWithRuby) {
    putByte(boughtWithRuby ? 1 : 0);
    pack();
}
