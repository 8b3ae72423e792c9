/*
 * Reads user ids until the count or the payload runs out; an id is one int, hence the entry size
 * of 4.
 */
#include "Game/Guild/net/ReceiveGetListOnline.h"

#include "Network/packet/ListCount.h"

ReceiveGetListOnline::ReceiveGetListOnline(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetListOnline::readData() {
    parseHeader();
    const int n = readListCount(*this, 4);
    for (int i = 0; i < n && !readPastEnd(); ++i) userIds.push_back(getInt());
}
