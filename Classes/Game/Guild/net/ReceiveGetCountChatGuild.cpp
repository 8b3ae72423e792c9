/*
 * Reads the unread count, the one value behind the header.
 */
#include "Game/Guild/net/ReceiveGetCountChatGuild.h"

ReceiveGetCountChatGuild::ReceiveGetCountChatGuild(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveGetCountChatGuild::readData() {
    parseHeader();
    count = getInt();
}
