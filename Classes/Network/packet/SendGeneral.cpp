#include "Network/packet/SendGeneral.h"

SendGeneral::SendGeneral() : CPacket(1000) {
    setCommandId(0);
    setControllerId(1);
}

void SendGeneral::putData() {
    putInt(111);
    pack();
}
