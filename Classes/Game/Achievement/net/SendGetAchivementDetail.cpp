/*
 * Builds the detail request: the constructor sets command and controller, then putData writes
 * server id before tier and packs last.
 */
#include "Game/Achievement/net/SendGetAchivementDetail.h"

#include "Network/packet/CommandId.h"

SendGetAchivementDetail::SendGetAchivementDetail() : CPacket(1000) {
    setCommandId(cmd::kGetAchievementDetail);
    setControllerId(1);
}

void SendGetAchivementDetail::putData(int serverId, int tier) {
    putByte(serverId);
    putByte(tier);
    pack();
}
