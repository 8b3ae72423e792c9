/*
 * Builds request 22004, whose whole body is the repick byte.
 */
#include "Game/ChristmasEvent/SendSelectItemEvent.h"

SendSelectItemEvent::SendSelectItemEvent() : CPacket(1000) {
    setCommandId(22004);
    setControllerId(1);
}

void SendSelectItemEvent::putData(char repick) {
    putByte(repick);
    pack();
}
