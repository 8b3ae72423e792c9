#include "Network/packet/SendExpandLand.h"

SendExpandLand::SendExpandLand() : CPacket(1000) {
    setCommandId(9016);
    setControllerId(1);
}

void SendExpandLand::putData() {
    putString(partName);
    pack();
}
