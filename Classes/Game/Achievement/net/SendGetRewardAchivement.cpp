/*
 * Builds the claim request: the constructor sets command and controller, then putData writes
 * server id before tier and packs last.
 */
#include "Game/Achievement/net/SendGetRewardAchivement.h"

#include "Network/packet/CommandId.h"

SendGetRewardAchivement::SendGetRewardAchivement() : CPacket(1000) {
    setCommandId(cmd::kGetRewardAchievement);
    setControllerId(1);
}

void SendGetRewardAchivement::putData(int serverId, int tier) {
    putByte(serverId);
    putByte(tier);
    pack();
}
