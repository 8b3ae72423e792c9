#include "Network/packet/SendGetFruitTreeData.h"

SendGetFruitTreeData::SendGetFruitTreeData() : CPacket(1000) {
    setCommandId(8001);
    setControllerId(1);
}

void SendGetFruitTreeData::putData() {
    putString("");
    pack();
}
