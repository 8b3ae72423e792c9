/*
 * Builds command 23050, whose whole body is the search text as one string.
 */
#include "Network/packet/SendSearchGuild.h"

SendSearchGuild::SendSearchGuild() : CPacket(2048) {
    setCommandId(23050);
    setControllerId(1);
}

void SendSearchGuild::putData(const std::string& text) {
    putString(text);
    pack();
}
