#include "Network/packet/SendEditInfoGuild.h"

SendEditInfoGuild::SendEditInfoGuild() : CPacket(2048) {
    setCommandId(23018);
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
