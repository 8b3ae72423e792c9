/*
 * Decodes the edited guild data; logo is a short read between the int and the string.
 */
#include "Game/Guild/net/ResponseEditInfoGuild.h"

ResponseEditInfoGuild::ResponseEditInfoGuild(const char* payload, int length) : CPacket(payload, length) {}

void ResponseEditInfoGuild::readData() {
    parseHeader();
    levelRequire = getInt();
    logo = getShort();
    name = getString();
}
