/*
 * Decodes the reply in wire order; the header has to be parsed before the fields.
 */
#include "Game/Honey/net/ResponseCollectHoney.h"

ResponseCollectHoney::ResponseCollectHoney(const char* payload, int length) : CPacket(payload, length) {}

void ResponseCollectHoney::readData() {
    parseHeader();
    beehiveIndex = getInt();
    treeAutoId = getInt();
}
