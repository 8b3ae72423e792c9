/*
 * Reads the guild's members into records that the reply owns, then the guild id.
 */
#include "Network/packet/ReceiveGuildData.h"

#include "Game/Guild/ItemMemberGuild.h"
#include "Network/packet/ListCount.h"

ReceiveGuildData::ReceiveGuildData(const char* payload, int length) : CPacket(payload, length) {}

ReceiveGuildData::~ReceiveGuildData() {
    for (ItemMemberGuild* member : members) delete member;
}

void ReceiveGuildData::readData() {
    parseHeader();
    const int n = readListCount(*this, kMinEntryBytes);
    for (int i = 0; i < n && !readPastEnd(); ++i) {
        auto* member = new ItemMemberGuild();
        member->uId = getInt();
        member->level = getInt();
        member->setNameUser(getString());
        member->avatar = getString();
        member->role = getByte();
        member->extraValue = getInt();
        members.push_back(member);
    }
    // The id comes after the list, so it is read correctly only when the loop has consumed every
    // member sent; adding a field above means reading it in its wire position.
    guildId = getInt();
}
