#include "Network/packet/CmdSendGetPlayerInfo.h"

CmdSendGetPlayerInfo::CmdSendGetPlayerInfo() : CPacket(1000) {
    setCommandId(1001);
    setControllerId(1);
}

void CmdSendGetPlayerInfo::putData(int storeType) {
    putInt(storeType);
    pack();
}
