#include "Network/packet/SendGetListMemberRequire.h"

SendGetListMemberRequire::SendGetListMemberRequire() : CPacket(32) {
    setCommandId(23012);
    setControllerId(1);
}

void SendGetListMemberRequire::putData(int guildId) {
    putInt(guildId);
    pack();
}
