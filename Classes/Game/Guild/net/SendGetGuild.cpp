/*
 * Builds the member-list request for whichever guild id the caller passes in.
 */
#include "Game/Guild/net/SendGetGuild.h"

#include "Network/packet/CommandId.h"

SendGetGuild::SendGetGuild() : CPacket(32) {
    setCommandId(cmd::kGetGuild);
    setControllerId(1);
}

void SendGetGuild::putData(int guildId) {
    putInt(guildId);
    pack();
}
