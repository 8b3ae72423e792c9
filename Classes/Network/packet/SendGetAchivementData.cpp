#include "Network/packet/SendGetAchivementData.h"

SendGetAchivementData::SendGetAchivementData() : CPacket(1000) {
    setCommandId(9023);
    setControllerId(1);
}

void SendGetAchivementData::putData() {
    pack();
}
