#include "Network/packet/SendGetDataGuild.h"

SendGetDataGuild::SendGetDataGuild() : CPacket(8) {
    setCommandId(23011);
    setControllerId(1);
}

void SendGetDataGuild::putData() {
    putByte(111);
    pack();
}
