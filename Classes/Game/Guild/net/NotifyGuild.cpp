/*
 * Reads a notice; unused1 must be read to reach type and text.
 */
#include "Game/Guild/net/NotifyGuild.h"

NotifyGuild::NotifyGuild(const char* payload, int length) : CPacket(payload, length) {}

void NotifyGuild::readData() {
    parseHeader();
    unused1 = getInt();
    type = getByte();
    text = getString();
    unused2 = getInt();
}
