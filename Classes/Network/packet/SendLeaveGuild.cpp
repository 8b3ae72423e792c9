#include "Network/packet/SendLeaveGuild.h"

SendLeaveGuild::SendLeaveGuild() : CPacket(32) {
    setCommandId(23008);
    setControllerId(1);
}

void SendLeaveGuild::putData(int guildId) {
    putInt(guildId);
    pack();
}
