/*
 * Builds the request in two steps: the constructor sets command and controller, then putData
 * writes the body and packs it.
 */
#include "Game/Production/net/CmdSendGetFarmData.h"

#include "Network/packet/CommandId.h"

CmdSendGetFarmData::CmdSendGetFarmData() : CPacket(1000) {
    setCommandId(cmd::kGetFarmData);
    setControllerId(1);
}

void CmdSendGetFarmData::putData() {
    putString("");
    pack();
}
