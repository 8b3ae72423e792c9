/*
 * Builds the unread-count request, whose command id comes from the cmd::chat group.
 */
#include "Game/Guild/net/SendGetCountChatGuild.h"

#include "Network/packet/CommandId.h"

SendGetCountChatGuild::SendGetCountChatGuild() : CPacket(32) {
    setCommandId(cmd::chat::kGetCountChatGuild);
    setControllerId(1);
}

void SendGetCountChatGuild::putData(int guildId) {
    putInt(guildId);
    pack();
}
