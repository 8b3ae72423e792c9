#include "Network/packet/SendCreateGuild.h"

SendCreateGuild::SendCreateGuild() : CPacket(2048) {
    setCommandId(23004);
    setControllerId(1);
}

void SendCreateGuild::putData(const std::string& name, int logo, int levelRequire, bool withRuby) {
    putString(name);
    putShort(logo);
    putInt(levelRequire);
    putByte(withRuby ? 1 : 0);
    pack();
}
