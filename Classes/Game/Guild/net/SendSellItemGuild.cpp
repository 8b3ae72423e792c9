/*
 * Builds the sale request; four ints follow the item id, so the compiler will not catch arguments
 * in the wrong order.
 */
#include "Game/Guild/net/SendSellItemGuild.h"

#include "Network/packet/CommandId.h"

SendSellItemGuild::SendSellItemGuild() : CPacket(2048) {
    setCommandId(cmd::kSellItemGuild);
    setControllerId(1);
}

void SendSellItemGuild::putData(const std::string& itemId, int count, int price, int guildId, int slot) {
    putString(itemId);
    putInt(count);
    putInt(price);
    putInt(guildId);
    putInt(slot);
    pack();
}
