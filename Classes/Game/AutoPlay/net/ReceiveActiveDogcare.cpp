/*
 * Reads the header, then narrows the 64-bit end time to an int.
 */
#include "Game/AutoPlay/net/ReceiveActiveDogcare.h"

ReceiveActiveDogcare::ReceiveActiveDogcare(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveActiveDogcare::readData() {
    parseHeader();
    timeEnd = static_cast<int>(getLong());
}
