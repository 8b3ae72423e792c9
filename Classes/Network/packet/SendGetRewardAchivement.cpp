#include "Network/packet/SendGetRewardAchivement.h"

SendGetRewardAchivement::SendGetRewardAchivement() : CPacket(1000) {
    setCommandId(9024);
    setControllerId(1);
}

void SendGetRewardAchivement::putData(int serverId, int tier) {
    putByte(serverId);
    putByte(tier);
    pack();
}
