#include "Network/packet/SendQuickFullNectar.h"

SendQuickFullNectar::SendQuickFullNectar() : CPacket(1000) {
    setCommandId(20012);
    setControllerId(1);
}

void SendQuickFullNectar::putData(int, int beehiveIndex) {
    putInt(beehiveIndex);
    pack();
}
