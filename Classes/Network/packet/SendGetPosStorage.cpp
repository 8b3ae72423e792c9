#include "Network/packet/SendGetPosStorage.h"

SendGetPosStorage::SendGetPosStorage() : CPacket(1000) {
    setCommandId(9007);
    setControllerId(1);
}

void SendGetPosStorage::putData() {
    putString("");
    pack();
}
