/*
 * Builds command 2001 for controller 1, with one text field.
 */
#include "Network/packet/CmdSendGetFarmData.h"

CmdSendGetFarmData::CmdSendGetFarmData() : CPacket(1000) {
    setCommandId(2001);
    setControllerId(1);
}

void CmdSendGetFarmData::putData() {
    putString("");
    pack();
}
