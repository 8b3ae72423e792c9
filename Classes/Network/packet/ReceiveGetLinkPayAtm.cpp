/*
 * Reads three texts after the header: url, kind and third, in that order.
 */
#include "Network/packet/ReceiveGetLinkPayAtm.h"

ReceiveGetLinkPayAtm::ReceiveGetLinkPayAtm(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetLinkPayAtm::readData() {
    parseHeader();
    url = getString();
    kind = getString();
    third = getString();
}
