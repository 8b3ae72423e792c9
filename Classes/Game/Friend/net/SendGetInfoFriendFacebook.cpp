/*
 * Writes a count and that many social ids; socialIds has to be filled before putData.
 */
#include "Game/Friend/net/SendGetInfoFriendFacebook.h"

#include "Network/packet/CommandId.h"

SendGetInfoFriendFacebook::SendGetInfoFriendFacebook() : CPacket(kCapacity) {
    setCommandId(cmd::kGetInfoFriendFacebook);
    setControllerId(1);
}

void SendGetInfoFriendFacebook::putData(int command) {
    setCommandId(command);
    putShort(static_cast<int>(socialIds.size()));
    for (const std::string& id : socialIds) putString(id);
    pack();
}

int SendGetInfoFriendFacebook::bodySize(const std::vector<std::string>& ids) {
    long long size = 2;
    for (const std::string& id : ids) size += 2 + static_cast<long long>(id.size());
    // Any larger size becomes capacity plus one, so the cast cannot overflow. Ids "ab" and "c"
    // take 2 + 4 + 3 = 9.
    return size > kCapacity ? kCapacity + 1 : static_cast<int>(size);
}
