/*
 * Reads the header first, then the item id, count, x and y in sending order.
 */
#include "Game/MineBox/net/ReceiveDropItemMineMap.h"

ReceiveDropItemMineMap::ReceiveDropItemMineMap(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveDropItemMineMap::readData() {
    parseHeader();
    itemId = getString();
    count = getInt();
    x = getInt();
    y = getInt();
}
