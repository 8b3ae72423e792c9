/*
 * Reads the removed member's id once parseHeader has dealt with the header.
 */
#include "Game/Guild/net/ReceiveKickMemGuild.h"

ReceiveKickMemGuild::ReceiveKickMemGuild(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveKickMemGuild::readData() {
    parseHeader();
    userId = getInt();
}
