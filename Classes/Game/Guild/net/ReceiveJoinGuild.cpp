/*
 * Decodes a join request; the avatar string precedes the name, unlike in ReceiveGuildData.
 */
#include "Game/Guild/net/ReceiveJoinGuild.h"

ReceiveJoinGuild::ReceiveJoinGuild(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveJoinGuild::readData() {
    parseHeader();
    userId = getInt();
    level = getInt();
    avatar = getString();
    name = getString();
}
