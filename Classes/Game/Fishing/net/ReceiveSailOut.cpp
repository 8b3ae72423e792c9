/*
 * Decodes the berth index first, then the tool string behind it.
 */
#include "Game/Fishing/net/ReceiveSailOut.h"

ReceiveSailOut::ReceiveSailOut(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveSailOut::readData() {
    parseHeader();
    index = getByte();
    tool = getString();
}
