/*
 * One putData call fills and packs command 17004 with a single berth-index byte.
 */
#include "Game/Fishing/SendBuildBoatFishing.h"

SendBuildBoatFishing::SendBuildBoatFishing() : CPacket(1000) {
    setCommandId(17004);
    setControllerId(1);
}

void SendBuildBoatFishing::putData(int index) {
    putByte(index);
    pack();
}
