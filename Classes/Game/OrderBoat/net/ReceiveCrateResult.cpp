#include "Game/OrderBoat/net/ReceiveCrateResult.h"

ReceiveCrateResult::ReceiveCrateResult(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveCrateResult::readData() {
    parseHeader();
    index = getByte();
    bought = getByte();
}
