#include "Network/packet/SendGetMapItemData.h"

SendGetMapItemData::SendGetMapItemData() : CPacket(1000) {
    setCommandId(7001);
    setControllerId(1);
}

void SendGetMapItemData::putData() {
    putString("");
    pack();
}
