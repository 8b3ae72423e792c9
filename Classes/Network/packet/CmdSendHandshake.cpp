#include "Network/packet/CmdSendHandshake.h"

CmdSendHandshake::CmdSendHandshake() : CPacket(20) {
    setCommandId(0);
    setControllerId(0);
}

void CmdSendHandshake::putData() {
    putString("");
    putInt(111);
    pack();
}
