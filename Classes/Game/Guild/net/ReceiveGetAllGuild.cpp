/*
 * Reads guild entries into objects the reply owns, until the count or the payload runs out.
 */
#include "Game/Guild/net/ReceiveGetAllGuild.h"

#include <utility>

#include "Network/packet/ListCount.h"

ReceiveGetAllGuild::ReceiveGetAllGuild(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetAllGuild::readData() {
    parseHeader();
    // Four ints, a short and the 2 bytes of an empty name make 16 + 2 + 2 = 20.
    const int n = readListCount(*this, kMinEntryBytes);
    for (int i = 0; i < n && !readPastEnd(); ++i) {
        auto guild = std::make_unique<ItemObjectGuild>();
        guild->idGuild = getInt();
        guild->setNameGuild(getString());
        guild->level = getInt();
        guild->numMember = getInt();
        guild->levelRequire = getInt();
        guild->idLogo = getShort();
        guilds.push_back(std::move(guild));
    }
}
