/*
 * Builds the handshake, which goes to controller 0 and needs only a small buffer.
 */
#include "Network/packet/CmdSendHandshake.h"

#include "Network/packet/CommandId.h"

CmdSendHandshake::CmdSendHandshake() : CPacket(20) {
    setCommandId(cmd::kHandshake);
    setControllerId(0);
}

void CmdSendHandshake::putData() {
    putString("");
    putInt(111);
    pack();
}
