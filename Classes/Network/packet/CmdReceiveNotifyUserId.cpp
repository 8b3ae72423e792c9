/*
 * Reads the header, then the user id and sign, in that order.
 */
#include "Network/packet/CmdReceiveNotifyUserId.h"

CmdReceiveNotifyUserId::CmdReceiveNotifyUserId(const char* payload, int length) : CPacket(payload, length) {}

void CmdReceiveNotifyUserId::readData() {
    parseHeader();
    userId = getString();
    sign = getString();
}
