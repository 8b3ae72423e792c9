/*
 * Reads the event's fields in wire order after the header.
 */
#include "Network/packet/ReceiveGetEventInfo.h"

ReceiveGetEventInfo::ReceiveGetEventInfo(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetEventInfo::readData() {
    parseHeader();
    active = getByte() > 0;
    // All eight bytes are read so that the next fields line up.
    remaining = static_cast<int>(getLong());
    secondFlag = getByte() != 0;
    number = getInt();
}
