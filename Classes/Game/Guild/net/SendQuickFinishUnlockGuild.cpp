/*
 * Builds the instant-finish request; unlike SendFinishUnlockGuild, it writes a marker byte before
 * packing.
 */
#include "Game/Guild/net/SendQuickFinishUnlockGuild.h"

#include "Network/packet/CommandId.h"

SendQuickFinishUnlockGuild::SendQuickFinishUnlockGuild() : CPacket(8) {
    setCommandId(cmd::kQuickFinishUnlockGuild);
    setControllerId(1);
}

void SendQuickFinishUnlockGuild::putData() {
    putByte(111);
    pack();
}
