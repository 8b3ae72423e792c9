#include "Network/packet/SendCutBushFlower.h"

SendCutBushFlower::SendCutBushFlower() : CPacket(1000) {
    setCommandId(20007);
    setControllerId(1);
}

void SendCutBushFlower::putData(int flowerAutoId, int boughtWithRuby) {
    putInt(flowerAutoId);
    putByte(boughtWithRuby ? 1 : 0);
    pack();
}
