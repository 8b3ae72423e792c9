/*
 * Builds command 23009, whose single body byte is 1 with ruby and 0 without.
 */
#include "Network/packet/SendUnlockGuild.h"

SendUnlockGuild::SendUnlockGuild() : CPacket(32) {
    setCommandId(23009);
    setControllerId(1);
}

void SendUnlockGuild::putData(bool withRuby) {
    putByte(withRuby ? 1 : 0);
    pack();
}
