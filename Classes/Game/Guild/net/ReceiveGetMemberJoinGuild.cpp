/*
 * Reads join requests into objects the reply owns, until the count or the payload runs out.
 */
#include "Game/Guild/net/ReceiveGetMemberJoinGuild.h"

#include <utility>

#include "Network/packet/ListCount.h"

ReceiveGetMemberJoinGuild::ReceiveGetMemberJoinGuild(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveGetMemberJoinGuild::readData() {
    parseHeader();
    // Three ints and two empty strings of 2 bytes make 12 + 4 = 16, the smallest entry.
    const int n = readListCount(*this, kMinEntryBytes);
    for (int i = 0; i < n && !readPastEnd(); ++i) {
        auto request = std::make_unique<ItemRequireMember>();
        request->uId = getInt();
        request->level = getInt();
        request->setNameUser(getString());
        request->timeRequest = getInt();
        request->avatar = getString();
        requests.push_back(std::move(request));
    }
}
