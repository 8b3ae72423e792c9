#include "Network/packet/SendFinishBuildMine.h"

SendFinishBuildMine::SendFinishBuildMine() : CPacket(1000) {
    setCommandId(9010);
    setControllerId(1);
}

void SendFinishBuildMine::putData(bool withRuby) {
    putByte(withRuby ? 1 : 0);
    pack();
}
