#include "Network/packet/SendGetDataMine.h"

SendGetDataMine::SendGetDataMine() : CPacket(1000) {
    setCommandId(9008);
    setControllerId(1);
}

void SendGetDataMine::putData() {
    putString("");
    pack();
}
