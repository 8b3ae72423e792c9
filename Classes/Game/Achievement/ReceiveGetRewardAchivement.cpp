/*
 * Reads the header, then the server id byte and the tier byte.
 */
#include "Game/Achievement/ReceiveGetRewardAchivement.h"

void ReceiveGetRewardAchivement::readData() {
    parseHeader();
    serverId = getByte();
    tier = getByte();
}
