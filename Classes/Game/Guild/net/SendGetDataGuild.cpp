/*
 * Builds the guild-state request: a single constant byte is written, then packed.
 */
#include "Game/Guild/net/SendGetDataGuild.h"

#include "Network/packet/CommandId.h"

SendGetDataGuild::SendGetDataGuild() : CPacket(8) {
    setCommandId(cmd::kGetDataGuild);
    setControllerId(1);
}

void SendGetDataGuild::putData() {
    putByte(111);
    pack();
}
