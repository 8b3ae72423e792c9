/*
 * Reads a sale push in wire order; moving one getter would shift the values of the fields after
 * it.
 */
#include "Game/Guild/net/NotifySellItemGuild.h"

NotifySellItemGuild::NotifySellItemGuild(const char* payload, int length) : CPacket(payload, length) {}

void NotifySellItemGuild::readData() {
    parseHeader();
    sellerId = getInt();
    count = getInt();
    price = getInt();
    itemId = getString();
    timeExpired = getInt();
    sellerAvatar = getString();
    sellerName = getString();
    slot = getInt();
}
