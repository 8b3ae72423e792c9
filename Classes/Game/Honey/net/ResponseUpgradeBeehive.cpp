/*
 * Decodes the reply; here the tree id precedes the beehive index, unlike in ResponseCollectHoney.
 */
#include "Game/Honey/net/ResponseUpgradeBeehive.h"

ResponseUpgradeBeehive::ResponseUpgradeBeehive(const char* payload, int length) : CPacket(payload, length) {}

void ResponseUpgradeBeehive::readData() {
    parseHeader();
    treeAutoId = getInt();
    beehiveIndex = getInt();
}
