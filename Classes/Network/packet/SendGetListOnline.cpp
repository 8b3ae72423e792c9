#include "Network/packet/SendGetListOnline.h"

SendGetListOnline::SendGetListOnline() : CPacket(32) {
    setCommandId(23051);
    setControllerId(1);
}

void SendGetListOnline::putData(int guildId) {
    putInt(guildId);
    pack();
}
