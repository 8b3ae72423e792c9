/*
 * Builds command 9015 for controller 1, with the index as its body.
 */
#include "Network/packet/CmdRequestGetBonusItem.h"

CmdRequestGetBonusItem::CmdRequestGetBonusItem() : CPacket(1000) {
    setCommandId(9015);
    setControllerId(1);
}

void CmdRequestGetBonusItem::putData(int index) {
    putInt(index);
    pack();
}
