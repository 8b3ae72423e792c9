/*
 * Sets the command and controller ids on construction; putData() then writes the index and packs.
 */
#include "Game/Notice/net/CmdRequestGetBonusItem.h"

#include "Network/packet/CommandId.h"

CmdRequestGetBonusItem::CmdRequestGetBonusItem() : CPacket(1000) {
    setCommandId(cmd::kGetBonusNotice);
    setControllerId(1);
}

void CmdRequestGetBonusItem::putData(int index) {
    putInt(index);
    pack();
}
