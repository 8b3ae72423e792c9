/*
 * Builds request 22002; putData writes the fixed body, then packs it.
 */
#include "Game/ChristmasEvent/SendGetMyNoenEventInfo.h"

SendGetMyNoenEventInfo::SendGetMyNoenEventInfo() : CPacket(1000) {
    setCommandId(22002);
    setControllerId(1);
}

void SendGetMyNoenEventInfo::putData() {
    putInt(11);
    pack();
}
