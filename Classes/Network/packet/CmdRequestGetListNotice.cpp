/*
 * Builds command 9013 for controller 1, with the store type as its body.
 */
#include "Network/packet/CmdRequestGetListNotice.h"

CmdRequestGetListNotice::CmdRequestGetListNotice() : CPacket(1000) {
    setCommandId(9013);
    setControllerId(1);
}

void CmdRequestGetListNotice::putData(int storeType) {
    putInt(storeType);
    pack();
}
