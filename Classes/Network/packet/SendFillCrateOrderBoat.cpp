#include "Network/packet/SendFillCrateOrderBoat.h"

SendFillCrateOrderBoat::SendFillCrateOrderBoat() : CPacket(1000) {
    setCommandId(6002);
    setControllerId(1);
}

void SendFillCrateOrderBoat::putData(char index, char bought) {
    putByte(index);
    putByte(bought);
    pack();
}
