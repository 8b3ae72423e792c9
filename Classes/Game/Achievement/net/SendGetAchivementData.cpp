/*
 * Builds a request without a body: the constructor sets its command and controller, and putData
 * just packs it.
 */
#include "Game/Achievement/net/SendGetAchivementData.h"

#include "Network/packet/CommandId.h"

SendGetAchivementData::SendGetAchivementData() : CPacket(1000) {
    setCommandId(cmd::kGetAchievementData);
    setControllerId(1);
}

void SendGetAchivementData::putData() {
    pack();
}
