/*
 * Reads the new guild's id, which directly follows the header.
 */
#include "Game/Guild/net/ReceiveCreateGuild.h"

ReceiveCreateGuild::ReceiveCreateGuild(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveCreateGuild::readData() {
    parseHeader();
    guildId = getInt();
}
