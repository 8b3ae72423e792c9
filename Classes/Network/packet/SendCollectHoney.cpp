#include "Network/packet/SendCollectHoney.h"

SendCollectHoney::SendCollectHoney() : CPacket(1000) {
    setCommandId(20005);
    setControllerId(1);
}

void SendCollectHoney::putData(int beehiveIndex) {
    putInt(beehiveIndex);
    pack();
}
