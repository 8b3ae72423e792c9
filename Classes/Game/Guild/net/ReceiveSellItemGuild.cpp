/*
 * Decodes the sale answer; the unused ints are read to keep later fields aligned.
 */
#include "Game/Guild/net/ReceiveSellItemGuild.h"

ReceiveSellItemGuild::ReceiveSellItemGuild(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveSellItemGuild::readData() {
    parseHeader();
    unused1 = getInt();
    count = getInt();
    unused2 = getInt();
    itemId = getString();
}
