/*
 * Reads the sold slot and then its buyer in wire order; the buyer's name is clipped to
 * kPlayerNameBytes, the avatar string is not.
 */
#include "Game/RoadShop/net/ReceiveNotifyItemSold.h"

#include "Utility/CStringUtils.h"

ReceiveNotifyItemSold::ReceiveNotifyItemSold(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveNotifyItemSold::readData() {
    parseHeader();
    slot = getByte();
    buyerId = getInt();
    buyerName = CStringUtils::clipText(getString(), CStringUtils::kPlayerNameBytes, "buyer name");
    buyerAvatar = getString();
}
