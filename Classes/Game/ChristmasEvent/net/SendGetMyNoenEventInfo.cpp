/*
 * Builds request 22002; putData must run before sending, as it writes the body and packs it.
 */
#include "Game/ChristmasEvent/net/SendGetMyNoenEventInfo.h"

#include "Network/packet/CommandId.h"

SendGetMyNoenEventInfo::SendGetMyNoenEventInfo() : CPacket(1000) {
    setCommandId(cmd::kGetMyNoelEventInfo);
    setControllerId(1);
}

void SendGetMyNoenEventInfo::putData() {
    putInt(11);
    pack();
}
