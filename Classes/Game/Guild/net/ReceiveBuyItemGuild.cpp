/*
 * Reads the purchase answer; unused is read only to reach goldBack.
 */
#include "Game/Guild/net/ReceiveBuyItemGuild.h"

ReceiveBuyItemGuild::ReceiveBuyItemGuild(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveBuyItemGuild::readData() {
    parseHeader();
    unused = getInt();
    goldBack = getInt();
    withRuby = getByte();
}
