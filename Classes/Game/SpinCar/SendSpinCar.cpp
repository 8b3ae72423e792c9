/*
 * Builds the spin request, command 9021, its flag sent as 1 or 0.
 */
#include "Game/SpinCar/SendSpinCar.h"

SendSpinCar::SendSpinCar() : CPacket(1000) {
    setCommandId(9021);
    setControllerId(1);
}

void SendSpinCar::putData(bool flag) {
    putByte(flag ? 1 : 0);
    pack();
}
