/*
 * Reads the header, the server id and a bounded count, then that many four-byte times.
 */
#include "Game/Achievement/net/ReceiveAchivementDetail.h"

void ReceiveAchivementDetail::readData() {
    parseHeader();
    serverId = getByte();
    const int n = boundedCount(getShort(), 4);
    times.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) times.push_back(getInt());
}
