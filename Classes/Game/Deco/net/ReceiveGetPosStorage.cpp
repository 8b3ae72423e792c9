/*
 * Reads the header, then four ints in wire order, the silo's pair before the warehouse's.
 */
#include "Game/Deco/net/ReceiveGetPosStorage.h"

ReceiveGetPosStorage::ReceiveGetPosStorage(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetPosStorage::readData() {
    parseHeader();
    siloX = getInt();
    siloY = getInt();
    wareX = getInt();
    wareY = getInt();
}
