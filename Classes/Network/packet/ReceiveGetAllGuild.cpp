/*
 * Reads a list of guilds into heap records that the reply owns.
 */
#include "Network/packet/ReceiveGetAllGuild.h"

#include "Game/Guild/ItemObjectGuild.h"
#include "Network/packet/ListCount.h"

ReceiveGetAllGuild::ReceiveGetAllGuild(const char* payload, int length) : CPacket(payload, length) {}

ReceiveGetAllGuild::~ReceiveGetAllGuild() {
    // Code that keeps a guild longer than the reply must take its pointer out of the vector first,
    // or it is left dangling.
    for (ItemObjectGuild* guild : guilds) delete guild;
}

void ReceiveGetAllGuild::readData() {
    parseHeader();
    const int n = readListCount(*this, kMinEntryBytes);
    for (int i = 0; i < n && !readPastEnd(); ++i) {
        auto* guild = new ItemObjectGuild();
        guild->idGuild = getInt();
        guild->setNameGuild(getString());
        guild->level = getInt();
        guild->numMember = getInt();
        guild->levelRequire = getInt();
        guild->idLogo = getShort();
        guilds.push_back(guild);
    }
}
