/*
 * Reads the guild state in wire order; logo is a short, the other numbers are ints.
 */
#include "Game/Guild/net/ReceiveGetDataGuild.h"

ReceiveGetDataGuild::ReceiveGetDataGuild(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetDataGuild::readData() {
    parseHeader();
    builtSince = getInt();
    guildId = getInt();
    name = getString();
    logo = getShort();
    levelRequire = getInt();
}
