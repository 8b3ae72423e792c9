#include "Network/packet/SendBuildMine.h"

SendBuildMine::SendBuildMine() : CPacket(1000) {
    setCommandId(9009);
    setControllerId(1);
}

void SendBuildMine::putData(bool paidWithRuby) {
    putByte(paidWithRuby ? 1 : 0);
    pack();
}
