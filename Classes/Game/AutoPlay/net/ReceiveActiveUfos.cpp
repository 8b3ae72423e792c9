/*
 * Reads the header and narrows the 64-bit end time to an int.
 */
#include "Game/AutoPlay/net/ReceiveActiveUfos.h"

ReceiveActiveUfos::ReceiveActiveUfos(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveActiveUfos::readData() {
    parseHeader();
    timeEnd = static_cast<int>(getLong());
}
