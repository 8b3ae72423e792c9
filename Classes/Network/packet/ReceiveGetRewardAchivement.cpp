/*
 * Reads the header, then one byte each for serverId and tier.
 */
#include "Network/packet/ReceiveGetRewardAchivement.h"

void ReceiveGetRewardAchivement::readData() {
    parseHeader();
    serverId = getByte();
    tier = getByte();
}
