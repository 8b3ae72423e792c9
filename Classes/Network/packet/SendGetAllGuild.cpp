#include "Network/packet/SendGetAllGuild.h"

SendGetAllGuild::SendGetAllGuild() : CPacket(8) {
    setCommandId(23001);
    setControllerId(1);
}

void SendGetAllGuild::putData() {
    putByte(111);
    pack();
}
