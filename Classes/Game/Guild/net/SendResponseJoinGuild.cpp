/*
 * Builds the answer to a join request; one command serves both outcomes, told apart by the last
 * byte.
 */
#include "Game/Guild/net/SendResponseJoinGuild.h"

#include "Network/packet/CommandId.h"

SendResponseJoinGuild::SendResponseJoinGuild() : CPacket(32) {
    setCommandId(cmd::kResponseJoinGuild);
    setControllerId(1);
}

void SendResponseJoinGuild::putData(int guildId, int userId, bool accept) {
    putInt(guildId);
    putInt(userId);
    putByte(accept ? 1 : 0);
    pack();
}
