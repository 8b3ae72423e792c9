/*
 * Builds the leave request: one guild id, packed once it is written.
 */
#include "Game/Guild/net/SendLeaveGuild.h"

#include "Network/packet/CommandId.h"

SendLeaveGuild::SendLeaveGuild() : CPacket(32) {
    setCommandId(cmd::kLeaveGuild);
    setControllerId(1);
}

void SendLeaveGuild::putData(int guildId) {
    putInt(guildId);
    pack();
}
