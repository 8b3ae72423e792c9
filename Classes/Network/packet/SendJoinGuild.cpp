#include "Network/packet/SendJoinGuild.h"

SendJoinGuild::SendJoinGuild() : CPacket(32) {
    setCommandId(23006);
    setControllerId(1);
}

void SendJoinGuild::putData(int guildId) {
    putInt(guildId);
    pack();
}
