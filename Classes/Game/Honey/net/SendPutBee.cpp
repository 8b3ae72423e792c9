/*
 * Builds the request; putData ignores its first argument and sends any non-zero flag as 1.
 */
#include "Game/Honey/net/SendPutBee.h"

#include "Network/packet/CommandId.h"

SendPutBee::SendPutBee() : CPacket(1000) {
    setCommandId(cmd::kPutBee);
    setControllerId(1);
}

void SendPutBee::putData(int, int beehiveIndex, int boughtWithRuby) {
    putInt(beehiveIndex);
    putByte(boughtWithRuby ? 1 : 0);
    pack();
}
