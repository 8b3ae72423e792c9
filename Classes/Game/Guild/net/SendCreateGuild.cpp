/*
 * Builds the guild-founding request; logo is written as a short, so it has to fit 16 bits, and
 * pack comes last.
 */
#include "Game/Guild/net/SendCreateGuild.h"

#include "Network/packet/CommandId.h"

SendCreateGuild::SendCreateGuild() : CPacket(2048) {
    setCommandId(cmd::kCreateGuild);
    setControllerId(1);
}

void SendCreateGuild::putData(const std::string& name, int logo, int levelRequire, bool withRuby) {
    putString(name);
    putShort(logo);
    putInt(levelRequire);
    putByte(withRuby ? 1 : 0);
    pack();
}
