/*
 * Reads the header first, then one byte each for server id and tier.
 */
#include "Game/Achievement/net/ReceiveGetRewardAchivement.h"

void ReceiveGetRewardAchivement::readData() {
    parseHeader();
    serverId = getByte();
    tier = getByte();
}
