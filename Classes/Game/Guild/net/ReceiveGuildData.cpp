/*
 * Turns the member-list reply into owned objects, stopping early when the payload runs out.
 */
#include "Game/Guild/net/ReceiveGuildData.h"

#include <utility>

#include "Network/packet/ListCount.h"

ReceiveGuildData::ReceiveGuildData(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGuildData::readData() {
    parseHeader();
    // The minimum of 17 is 12 for three ints, 1 for the role and 4 for two empty strings.
    const int n = readListCount(*this, kMinEntryBytes);
    for (int i = 0; i < n && !readPastEnd(); ++i) {
        auto member = std::make_unique<ItemMemberGuild>();
        member->uId = getInt();
        member->level = getInt();
        member->setNameUser(getString());
        member->avatar = getString();
        member->role = getByte();
        member->extraValue = getInt();
        members.push_back(std::move(member));
    }
    guildId = getInt();
}
