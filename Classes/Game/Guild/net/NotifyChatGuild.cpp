/*
 * Parses the header, then lets the record read itself from the packet.
 */
#include "Game/Guild/net/NotifyChatGuild.h"

NotifyChatGuild::NotifyChatGuild(const char* payload, int length) : CPacket(payload, length) {}

void NotifyChatGuild::readData() {
    parseHeader();
    record.readFrom(*this);
}
