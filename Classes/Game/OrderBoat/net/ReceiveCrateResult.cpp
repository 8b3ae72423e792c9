#include "Game/OrderBoat/net/ReceiveCrateResult.h"

ReceiveCrateResult::ReceiveCrateResult(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveCrateResult::readData() {
    parseHeader();
    index = getByte();
    bought = getByte();
    // A refusal may come as its header alone: it names no crate.
    namesCrate = !readPastEnd();
}
