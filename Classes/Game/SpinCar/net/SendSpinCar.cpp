/*
 * Builds a request whose body is one byte made from the flag.
 */
#include "Game/SpinCar/net/SendSpinCar.h"

#include "Network/packet/CommandId.h"

SendSpinCar::SendSpinCar() : CPacket(1000) {
    setCommandId(cmd::kSpinCar);
    setControllerId(1);
}

void SendSpinCar::putData(bool flag) {
    putByte(flag ? 1 : 0);
    pack();
}
