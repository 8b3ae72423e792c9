#include "Network/packet/SendKickMemGuild.h"

SendKickMemGuild::SendKickMemGuild() : CPacket(32) {
    setCommandId(23019);
    setControllerId(1);
}

void SendKickMemGuild::putData(int guildId, int userId) {
    putInt(guildId);
    putInt(userId);
    pack();
}
