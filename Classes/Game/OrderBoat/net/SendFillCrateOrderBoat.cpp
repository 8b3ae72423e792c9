/*
 * Fixes command and controller on construction; putData then writes crate index and ruby flag, and
 * packs once.
 */
#include "Game/OrderBoat/net/SendFillCrateOrderBoat.h"

#include "Network/packet/CommandId.h"

SendFillCrateOrderBoat::SendFillCrateOrderBoat() : CPacket(1000) {
    setCommandId(cmd::kFillCrateOrderBoat);
    setControllerId(1);
}

void SendFillCrateOrderBoat::putData(char index, char bought) {
    putByte(index);
    putByte(bought);
    pack();
}
