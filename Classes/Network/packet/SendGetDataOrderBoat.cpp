#include "Network/packet/SendGetDataOrderBoat.h"

SendGetDataOrderBoat::SendGetDataOrderBoat() : CPacket(1000) {
    setCommandId(6001);
    setControllerId(1);
}

void SendGetDataOrderBoat::putData(int ownerId, char renew, char paid) {
    putInt(ownerId);
    putByte(renew);
    putByte(paid);
    pack();
}
