/*
 * Reads the header, then one 64-bit value cut to int.
 */
#include "Game/Helper/net/ReceiveHireZava.h"

ReceiveHireZava::ReceiveHireZava(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveHireZava::readData() {
    parseHeader();
    timeExpire = static_cast<int>(getLong());
}
