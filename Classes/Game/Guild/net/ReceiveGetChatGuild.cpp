/*
 * Reads chat records until the count or the payload runs out, adding each to the vector first and
 * then filling it in place.
 */
#include "Game/Guild/net/ReceiveGetChatGuild.h"

#include "Network/packet/ListCount.h"

ReceiveGetChatGuild::ReceiveGetChatGuild(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetChatGuild::readData() {
    parseHeader();
    const int n = readListCount(*this, ItemDataNotifyChat::kMinWireBytes);
    for (int i = 0; i < n && !readPastEnd(); ++i) {
        records.emplace_back().readFrom(*this);
    }
}
