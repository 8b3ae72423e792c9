/*
 * Builds a request whose whole body is the int 111, then packs it.
 */
#include "Game/SpinCar/net/SendGetSpinCar.h"

#include "Network/packet/CommandId.h"

SendGetSpinCar::SendGetSpinCar() : CPacket(1000) {
    setCommandId(cmd::kGetSpinCar);
    setControllerId(1);
}

void SendGetSpinCar::putData() {
    putInt(111);
    pack();
}
