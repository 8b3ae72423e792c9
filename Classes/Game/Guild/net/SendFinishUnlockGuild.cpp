/*
 * Builds a request with no body, so putData only has to pack it.
 */
#include "Game/Guild/net/SendFinishUnlockGuild.h"

#include "Network/packet/CommandId.h"

SendFinishUnlockGuild::SendFinishUnlockGuild() : CPacket(8) {
    setCommandId(cmd::kFinishUnlockGuild);
    setControllerId(1);
}

void SendFinishUnlockGuild::putData() {
    pack();
}
