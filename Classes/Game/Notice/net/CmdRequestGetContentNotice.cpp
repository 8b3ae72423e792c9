/*
 * Sets the command and controller ids on construction; putData() writes both integers before it
 * packs.
 */
#include "Game/Notice/net/CmdRequestGetContentNotice.h"

#include "Network/packet/CommandId.h"

CmdRequestGetContentNotice::CmdRequestGetContentNotice() : CPacket(1000) {
    setCommandId(cmd::kGetContentNotice);
    setControllerId(1);
}

void CmdRequestGetContentNotice::putData(int index) {
    putInt(index);
    putInt(0);
    pack();
}
