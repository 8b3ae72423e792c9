#include "Game/RoadShop/net/ReceiveNotifyItemSold.h"

ReceiveNotifyItemSold::ReceiveNotifyItemSold(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveNotifyItemSold::readData() {
    parseHeader();
    slot = getByte();
    buyerId = getInt();
    buyerName = getString();
    buyerAvatar = getString();
}
