/*
 * Builds the removal request; both ids are ints, so swapped arguments would still compile.
 */
#include "Game/Guild/net/SendKickMemGuild.h"

#include "Network/packet/CommandId.h"

SendKickMemGuild::SendKickMemGuild() : CPacket(32) {
    setCommandId(cmd::kKickMemGuild);
    setControllerId(1);
}

void SendKickMemGuild::putData(int guildId, int userId) {
    putInt(guildId);
    putInt(userId);
    pack();
}
