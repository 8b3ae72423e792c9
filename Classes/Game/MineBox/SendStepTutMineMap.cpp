/*
 * Builds command 7017, sending the tutorial step as a single byte.
 */
#include "Game/MineBox/SendStepTutMineMap.h"

SendStepTutMineMap::SendStepTutMineMap() : CPacket(1000) {
    setCommandId(7017);
    setControllerId(1);
}

void SendStepTutMineMap::putData(int step) {
    putByte(step);
    pack();
}
