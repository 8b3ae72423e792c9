#include "Network/packet/SendCollectProductDeco.h"

SendCollectProductDeco::SendCollectProductDeco() : CPacket(1000) {
    setCommandId(15003);
    setControllerId(1);
}

void SendCollectProductDeco::putData(int autoId) {
    putInt(autoId);
    pack();
}
