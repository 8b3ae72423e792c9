/*
 * Builds the purchase request, command 9022, with one fixed byte.
 */
#include "Game/SpinCar/SendBuySpinCar.h"

SendBuySpinCar::SendBuySpinCar() : CPacket(1000) {
    setCommandId(9022);
    setControllerId(1);
}

void SendBuySpinCar::putData() {
    putByte(11);
    pack();
}
