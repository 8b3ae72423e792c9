#include "Network/packet/SendCallPet.h"

SendCallPet::SendCallPet() : CPacket(16) {
    setCommandId(16006);
    setControllerId(1);
}

void SendCallPet::putData(int houseAutoId) {
    putInt(houseAutoId);
    pack();
}
