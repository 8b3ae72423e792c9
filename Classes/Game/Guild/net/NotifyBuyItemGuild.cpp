/*
 * Reads a purchase push; each getter continues where the last one stopped, so the calls must
 * follow the wire order.
 */
#include "Game/Guild/net/NotifyBuyItemGuild.h"

NotifyBuyItemGuild::NotifyBuyItemGuild(const char* payload, int length) : CPacket(payload, length) {}

void NotifyBuyItemGuild::readData() {
    parseHeader();
    buyerId = getInt();
    count = getInt();
    price = getInt();
    itemId = getString();
    buyerAvatar = getString();
    buyerName = getString();
    slot = getInt();
    paymentFlag = getByte();
}
