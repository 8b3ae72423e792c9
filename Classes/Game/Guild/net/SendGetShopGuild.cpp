/*
 * Builds the shop query: putData writes the guild id before pack closes the packet.
 */
#include "Game/Guild/net/SendGetShopGuild.h"

#include "Network/packet/CommandId.h"

SendGetShopGuild::SendGetShopGuild() : CPacket(32) {
    setCommandId(cmd::kGetShopGuild);
    setControllerId(1);
}

void SendGetShopGuild::putData(int guildId) {
    putInt(guildId);
    pack();
}
