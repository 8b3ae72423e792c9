#include "Network/packet/SendBuyPet.h"

SendBuyPet::SendBuyPet() : CPacket(1000) {
    setCommandId(16004);
    setControllerId(1);
}

void SendBuyPet::putData() {
    putString(petId);
    putInt(petHouseAutoId);
    putByte(payWithRuby);
    pack();
}
