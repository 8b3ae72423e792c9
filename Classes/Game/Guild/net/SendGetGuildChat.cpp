/*
 * Builds the recent-lines request from a guild id, under a cmd::chat command id.
 */
#include "Game/Guild/net/SendGetGuildChat.h"

#include "Network/packet/CommandId.h"

SendGetGuildChat::SendGetGuildChat() : CPacket(32) {
    setCommandId(cmd::chat::kGetGuildChat);
    setControllerId(1);
}

void SendGetGuildChat::putData(int guildId) {
    putInt(guildId);
    pack();
}
