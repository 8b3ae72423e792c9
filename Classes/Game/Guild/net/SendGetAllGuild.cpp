/*
 * Builds a request without parameters; one fixed marker byte goes ahead of pack.
 */
#include "Game/Guild/net/SendGetAllGuild.h"

#include "Network/packet/CommandId.h"

SendGetAllGuild::SendGetAllGuild() : CPacket(8) {
    setCommandId(cmd::kGetAllGuild);
    setControllerId(1);
}

void SendGetAllGuild::putData() {
    putByte(111);
    pack();
}
