/*
 * Parses just the header; any body bytes are left unread.
 */
#include "Network/packet/ReceiveGeneral.h"

ReceiveGeneral::ReceiveGeneral(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGeneral::readData() {
    parseHeader();
}
