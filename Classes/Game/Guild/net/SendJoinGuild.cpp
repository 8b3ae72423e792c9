/*
 * Builds the join request; the guild id is the whole body.
 */
#include "Game/Guild/net/SendJoinGuild.h"

#include "Network/packet/CommandId.h"

SendJoinGuild::SendJoinGuild() : CPacket(32) {
    setCommandId(cmd::kJoinGuild);
    setControllerId(1);
}

void SendJoinGuild::putData(int guildId) {
    putInt(guildId);
    pack();
}
