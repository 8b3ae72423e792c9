/*
 * Reads the header, then the failed request's command as an integer.
 */
#include "Network/packet/ReceiveError.h"

ReceiveError::ReceiveError(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveError::readData() {
    parseHeader();
    failedCommand = getInt();
}
