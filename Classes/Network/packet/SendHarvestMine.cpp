#include "Network/packet/SendHarvestMine.h"

SendHarvestMine::SendHarvestMine() : CPacket(1000) {
    setCommandId(9012);
    setControllerId(1);
}

void SendHarvestMine::putData() {
    putString("");
    pack();
}
