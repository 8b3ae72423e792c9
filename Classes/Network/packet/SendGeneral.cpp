#include "Network/packet/SendGeneral.h"

SendGeneral::SendGeneral() : CPacket(1000) {
    setControllerId(1);
}

void SendGeneral::putData() {
    putInt(111);
    pack();
}
