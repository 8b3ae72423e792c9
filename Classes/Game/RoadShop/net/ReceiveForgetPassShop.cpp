/*
 * Reads the end of the wait from an accepted reply only; a refusal leaves waitEnd at 0.
 */
#include "Game/RoadShop/net/ReceiveForgetPassShop.h"

ReceiveForgetPassShop::ReceiveForgetPassShop(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveForgetPassShop::readData() {
    parseHeader();
    if (getErrorCode() == 0) waitEnd = getLong();
}
