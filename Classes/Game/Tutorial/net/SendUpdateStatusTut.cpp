/*
 * Builds the report: the constructor sets command and controller, putData writes the group and
 * packs last.
 */
#include "Game/Tutorial/net/SendUpdateStatusTut.h"

#include "Network/packet/CommandId.h"

SendUpdateStatusTut::SendUpdateStatusTut() : CPacket(1000) {
    setCommandId(cmd::kUpdateStatusTut);
    setControllerId(1);
}

void SendUpdateStatusTut::putData(int idStep) {
    putShort(idStep);
    pack();
}
