/*
 * Reads two ints in wire order: the leaver first, then the leader.
 */
#include "Game/Guild/net/ReceiveLeaveGuild.h"

ReceiveLeaveGuild::ReceiveLeaveGuild(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveLeaveGuild::readData() {
    parseHeader();
    userId = getInt();
    leaderId = getInt();
}
