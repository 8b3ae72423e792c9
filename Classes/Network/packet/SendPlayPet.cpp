#include "Network/packet/SendPlayPet.h"

SendPlayPet::SendPlayPet() : CPacket(16) {
    setCommandId(16007);
    setControllerId(1);
}

void SendPlayPet::putData(int petAutoId) {
    putInt(petAutoId);
    pack();
}
