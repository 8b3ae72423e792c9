/*
 * Decodes an accepted join: the first four fields match ReceiveJoinGuild's order, and the guild's
 * id and name follow.
 */
#include "Game/Guild/net/ReceiveResponsetJoinGuild.h"

ReceiveResponsetJoinGuild::ReceiveResponsetJoinGuild(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveResponsetJoinGuild::readData() {
    parseHeader();
    userId = getInt();
    level = getInt();
    avatar = getString();
    name = getString();
    guildId = getInt();
    guildName = getString();
}
