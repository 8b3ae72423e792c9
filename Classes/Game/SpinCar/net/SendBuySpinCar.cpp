/*
 * Builds a request whose whole body is the byte 11, then packs it.
 */
#include "Game/SpinCar/net/SendBuySpinCar.h"

#include "Network/packet/CommandId.h"

SendBuySpinCar::SendBuySpinCar() : CPacket(1000) {
    setCommandId(cmd::kBuySpinCar);
    setControllerId(1);
}

void SendBuySpinCar::putData() {
    putByte(11);
    pack();
}
