/*
 * Reads three texts in payload order, so swapping two reads would swap their meanings.
 */
#include "Game/Payment/net/ReceiveGetLinkPayAtm.h"

ReceiveGetLinkPayAtm::ReceiveGetLinkPayAtm(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetLinkPayAtm::readData() {
    parseHeader();
    url = getString();
    kind = getString();
    third = getString();
}
