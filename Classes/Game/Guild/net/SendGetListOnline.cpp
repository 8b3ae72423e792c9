/*
 * Builds the online-members query, a cmd::chat command with the guild id as its body.
 */
#include "Game/Guild/net/SendGetListOnline.h"

#include "Network/packet/CommandId.h"

SendGetListOnline::SendGetListOnline() : CPacket(32) {
    setCommandId(cmd::chat::kGetListOnline);
    setControllerId(1);
}

void SendGetListOnline::putData(int guildId) {
    putInt(guildId);
    pack();
}
