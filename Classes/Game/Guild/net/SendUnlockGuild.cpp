/*
 * Builds the payment request; its one byte is 1 for ruby and 0 otherwise.
 */
#include "Game/Guild/net/SendUnlockGuild.h"

#include "Network/packet/CommandId.h"

SendUnlockGuild::SendUnlockGuild() : CPacket(32) {
    setCommandId(cmd::kUnlockGuild);
    setControllerId(1);
}

void SendUnlockGuild::putData(bool withRuby) {
    putByte(withRuby ? 1 : 0);
    pack();
}
