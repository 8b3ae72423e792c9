/*
 * Sets the command and controller ids on construction; putData() then writes the store and packs.
 */
#include "Game/Notice/net/CmdRequestGetListNotice.h"

#include "Network/packet/CommandId.h"

CmdRequestGetListNotice::CmdRequestGetListNotice() : CPacket(1000) {
    setCommandId(cmd::kGetListNotice);
    setControllerId(1);
}

void CmdRequestGetListNotice::putData(int storeType) {
    putInt(storeType);
    pack();
}
