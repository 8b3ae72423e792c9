/*
 * Builds command 7008 with one byte, 1 when boughtWithRuby is set.
 */
#include "Game/MineBox/SendUnlockTrainGate.h"

SendUnlockTrainGate::SendUnlockTrainGate() : CPacket(1000) {
    setCommandId(7008);
    setControllerId(1);
}

void SendUnlockTrainGate::putData(bool boughtWithRuby) {
    putByte(boughtWithRuby ? 1 : 0);
    pack();
}
