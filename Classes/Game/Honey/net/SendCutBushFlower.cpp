/*
 * Builds the request; any non-zero boughtWithRuby goes out as 1, and packing comes after both
 * fields.
 */
#include "Game/Honey/net/SendCutBushFlower.h"

#include "Network/packet/CommandId.h"

SendCutBushFlower::SendCutBushFlower() : CPacket(1000) {
    setCommandId(cmd::kCutBushFlower);
    setControllerId(1);
}

void SendCutBushFlower::putData(int flowerAutoId, int boughtWithRuby) {
    putInt(flowerAutoId);
    putByte(boughtWithRuby ? 1 : 0);
    pack();
}
