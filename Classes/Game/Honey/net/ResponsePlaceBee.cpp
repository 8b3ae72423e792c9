/*
 * Decodes the reply: the header first, then three ints in wire order.
 */
#include "Game/Honey/net/ResponsePlaceBee.h"

ResponsePlaceBee::ResponsePlaceBee(const char* payload, int length) : CPacket(payload, length) {}

void ResponsePlaceBee::readData() {
    parseHeader();
    beeIndex = getInt();
    beehiveIndex = getInt();
    treeAutoId = getInt();
}
