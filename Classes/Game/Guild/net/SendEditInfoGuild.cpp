/*
 * Builds the edit request; its field order differs from SendCreateGuild, with the level ahead of
 * the logo and the name last.
 */
#include "Game/Guild/net/SendEditInfoGuild.h"

#include "Network/packet/CommandId.h"

SendEditInfoGuild::SendEditInfoGuild() : CPacket(2048) {
    setCommandId(cmd::kEditInfoGuild);
    setControllerId(1);
}

void SendEditInfoGuild::putData(int guildId, int levelRequire, int logo, bool withRuby,
                                const std::string& name) {
    putInt(guildId);
    putInt(levelRequire);
    putShort(logo);
    putByte(withRuby ? 1 : 0);
    putString(name);
    pack();
}
