#include "Network/packet/SendGetShopGuild.h"

SendGetShopGuild::SendGetShopGuild() : CPacket(32) {
    setCommandId(23015);
    setControllerId(1);
}

void SendGetShopGuild::putData(int guildId) {
    putInt(guildId);
    pack();
}
