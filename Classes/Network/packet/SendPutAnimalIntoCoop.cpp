#include "Network/packet/SendPutAnimalIntoCoop.h"

SendPutAnimalIntoCoop::SendPutAnimalIntoCoop() : CPacket(1000) {
    setCommandId(3003);
    setControllerId(1);
}

void SendPutAnimalIntoCoop::putData() {
    putString(animalTypeId);
    putInt(coopAutoId);
    putByte(payWithRuby);
    pack();
}
