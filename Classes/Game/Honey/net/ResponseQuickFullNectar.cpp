/*
 * Decodes the reply: the header first, then two ints in wire order.
 */
#include "Game/Honey/net/ResponseQuickFullNectar.h"

ResponseQuickFullNectar::ResponseQuickFullNectar(const char* payload, int length)
    : CPacket(payload, length) {}

void ResponseQuickFullNectar::readData() {
    parseHeader();
    beehiveIndex = getInt();
    treeAutoId = getInt();
}
