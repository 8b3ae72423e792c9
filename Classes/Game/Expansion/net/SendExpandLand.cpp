/*
 * Builds the opened-part message; partName must be set before putData packs it.
 */
#include "Game/Expansion/net/SendExpandLand.h"

#include "Network/packet/CommandId.h"

SendExpandLand::SendExpandLand() : CPacket(1000) {
    setCommandId(cmd::kExpandLand);
    setControllerId(1);
}

void SendExpandLand::putData() {
    putString(partName);
    pack();
}
