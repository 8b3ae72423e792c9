/*
 * Builds command 7009 with one byte, 1 for a finish paid with ruby.
 */
#include "Game/MineBox/SendFinishBuildTrainGate.h"

SendFinishBuildTrainGate::SendFinishBuildTrainGate() : CPacket(1000) {
    setCommandId(7009);
    setControllerId(1);
}

void SendFinishBuildTrainGate::putData(bool withRuby) {
    putByte(withRuby ? 1 : 0);
    pack();
}
