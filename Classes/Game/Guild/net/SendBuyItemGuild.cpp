/*
 * Builds the purchase request: the constructor sets the command and controller ids, putData writes
 * the body and packs it last.
 */
#include "Game/Guild/net/SendBuyItemGuild.h"

#include "Network/packet/CommandId.h"

SendBuyItemGuild::SendBuyItemGuild() : CPacket(32) {
    setCommandId(cmd::kBuyItemGuild);
    setControllerId(1);
}

void SendBuyItemGuild::putData(int guildId, int slot, bool withRuby, int price) {
    putInt(guildId);
    putInt(slot);
    putByte(withRuby ? 1 : 0);
    putInt(price);
    pack();
}
