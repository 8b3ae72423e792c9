/*
 * Builds the player-information request for controller 1, with the store type sent as an int.
 */
#include "Network/packet/CmdSendGetPlayerInfo.h"

#include "Network/packet/CommandId.h"

CmdSendGetPlayerInfo::CmdSendGetPlayerInfo() : CPacket(1000) {
    setCommandId(cmd::kGetPlayerInfo);
    setControllerId(1);
}

void CmdSendGetPlayerInfo::putData(int storeType) {
    putInt(storeType);
    pack();
}
