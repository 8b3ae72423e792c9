#include "Network/packet/SendGetGuild.h"

SendGetGuild::SendGetGuild() : CPacket(32) {
    setCommandId(23003);
    setControllerId(1);
}

void SendGetGuild::putData(int guildId) {
    putInt(guildId);
    pack();
}
