/*
 * Builds command 23025: the guild id, the user id, then one byte, 1 to accept and 0 to refuse.
 */
#include "Network/packet/SendResponseJoinGuild.h"

SendResponseJoinGuild::SendResponseJoinGuild() : CPacket(32) {
    setCommandId(23025);
    setControllerId(1);
}

void SendResponseJoinGuild::putData(int guildId, int userId, bool accept) {
    putInt(guildId);
    putInt(userId);
    putByte(accept ? 1 : 0);
    pack();
}
