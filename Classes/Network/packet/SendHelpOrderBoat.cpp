#include "Network/packet/SendHelpOrderBoat.h"

SendHelpOrderBoat::SendHelpOrderBoat() : CPacket(1000) {
    setCommandId(6004);
    setControllerId(1);
}

void SendHelpOrderBoat::putData(int ownerId, char index, char bought) {
    putInt(ownerId);
    putByte(index);
    putByte(bought);
    pack();
}
