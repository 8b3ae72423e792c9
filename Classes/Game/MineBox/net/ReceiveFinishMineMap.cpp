/*
 * Reads the header, then cuts the server's long down to an int arrival time.
 */
#include "Game/MineBox/net/ReceiveFinishMineMap.h"

ReceiveFinishMineMap::ReceiveFinishMineMap(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveFinishMineMap::readData() {
    parseHeader();
    arrivalTime = static_cast<int>(getLong());
}
