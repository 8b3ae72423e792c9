/*
 * Builds the query for pending join requests: one guild id is written, and pack finishes the
 * packet.
 */
#include "Game/Guild/net/SendGetListMemberRequire.h"

#include "Network/packet/CommandId.h"

SendGetListMemberRequire::SendGetListMemberRequire() : CPacket(32) {
    setCommandId(cmd::kGetListMemberRequire);
    setControllerId(1);
}

void SendGetListMemberRequire::putData(int guildId) {
    putInt(guildId);
    pack();
}
