/*
 * Builds request 22004: putData writes the repick byte as the whole body, then packs it.
 */
#include "Game/ChristmasEvent/net/SendSelectItemEvent.h"

#include "Network/packet/CommandId.h"

SendSelectItemEvent::SendSelectItemEvent() : CPacket(1000) {
    setCommandId(cmd::kSelectItemEvent);
    setControllerId(1);
}

void SendSelectItemEvent::putData(char repick) {
    putByte(repick);
    pack();
}
