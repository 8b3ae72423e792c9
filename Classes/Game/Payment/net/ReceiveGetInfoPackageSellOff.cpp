/*
 * Reads five fields in payload order; the unused text is still read to reach the type behind it.
 */
#include "Game/Payment/net/ReceiveGetInfoPackageSellOff.h"

ReceiveGetInfoPackageSellOff::ReceiveGetInfoPackageSellOff(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveGetInfoPackageSellOff::readData() {
    parseHeader();
    unused = getString();
    type = getByte();
    json = getString();
    first = getInt();
    second = getInt();
}
