#include "Network/packet/SendPutBee.h"

SendPutBee::SendPutBee() : CPacket(1000) {
    setCommandId(20004);
    setControllerId(1);
}

void SendPutBee::putData(int, int beehiveIndex, int boughtWithRuby) {
    putInt(beehiveIndex);
    putByte(boughtWithRuby ? 1 : 0);
    pack();
}
