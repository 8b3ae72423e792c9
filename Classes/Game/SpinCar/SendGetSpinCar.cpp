/*
 * Builds the state request, command 9020, with one fixed int.
 */
#include "Game/SpinCar/SendGetSpinCar.h"

SendGetSpinCar::SendGetSpinCar() : CPacket(1000) {
    setCommandId(9020);
    setControllerId(1);
}

void SendGetSpinCar::putData() {
    putInt(111);
    pack();
}
