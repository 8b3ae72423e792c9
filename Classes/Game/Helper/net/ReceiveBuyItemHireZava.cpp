/*
 * Reads an item id and a count in wire order, and blanks both when keepItemId refuses the id.
 */
#include "Game/Helper/net/ReceiveBuyItemHireZava.h"

ReceiveBuyItemHireZava::ReceiveBuyItemHireZava(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveBuyItemHireZava::readData() {
    parseHeader();
    itemId = getString();
    count = getInt();
    if (!itemId.empty() && !keepItemId(itemId, "helper's bought item")) {
        itemId.clear();
        count = 0;
    }
}
