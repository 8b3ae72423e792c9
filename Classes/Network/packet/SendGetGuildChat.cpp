#include "Network/packet/SendGetGuildChat.h"

SendGetGuildChat::SendGetGuildChat() : CPacket(32) {
    setCommandId(23023);
    setControllerId(1);
}

void SendGetGuildChat::putData(int guildId) {
    putInt(guildId);
    pack();
}
