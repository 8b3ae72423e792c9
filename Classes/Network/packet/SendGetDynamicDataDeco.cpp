#include "Network/packet/SendGetDynamicDataDeco.h"

SendGetDynamicDataDeco::SendGetDynamicDataDeco() : CPacket(1000) {
    setCommandId(15004);
    setControllerId(1);
}

void SendGetDynamicDataDeco::putData() {
    putInt(1);
    pack();
}
