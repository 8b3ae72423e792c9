#include "Network/packet/SendGetCountChatGuild.h"

SendGetCountChatGuild::SendGetCountChatGuild() : CPacket(32) {
    setCommandId(23024);
    setControllerId(1);
}

void SendGetCountChatGuild::putData(int guildId) {
    putInt(guildId);
    pack();
}
