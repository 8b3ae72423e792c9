/*
 * Reads the players' requests to join into records that the reply owns and deletes.
 */
#include "Network/packet/ReceiveGetMemberJoinGuild.h"

#include "Game/Guild/ItemRequireMember.h"
#include "Network/packet/ListCount.h"

ReceiveGetMemberJoinGuild::ReceiveGetMemberJoinGuild(const char* payload, int length)
    : CPacket(payload, length) {}

ReceiveGetMemberJoinGuild::~ReceiveGetMemberJoinGuild() {
    for (ItemRequireMember* request : requests) delete request;
}

void ReceiveGetMemberJoinGuild::readData() {
    parseHeader();
    const int n = readListCount(*this, kMinEntryBytes);
    // An entry takes at least 16 bytes: three integers and two empty texts. The end check comes
    // before each one, so an entry cut short is still added as the last.
    for (int i = 0; i < n && !readPastEnd(); ++i) {
        auto* request = new ItemRequireMember();
        request->uId = getInt();
        request->level = getInt();
        request->setNameUser(getString());
        request->timeRequest = getInt();
        request->avatar = getString();
        requests.push_back(request);
    }
}
