#include "Network/packet/SendGetAchivementDetail.h"

SendGetAchivementDetail::SendGetAchivementDetail() : CPacket(1000) {
    setCommandId(9025);
    setControllerId(1);
}

void SendGetAchivementDetail::putData(int serverId, int tier) {
    putByte(serverId);
    putByte(tier);
    pack();
}
