/*
 * Builds command 9014 for controller 1: the index, then a second int fixed at 0.
 */
#include "Network/packet/CmdRequestGetContentNotice.h"

CmdRequestGetContentNotice::CmdRequestGetContentNotice() : CPacket(1000) {
    setCommandId(9014);
    setControllerId(1);
}

void CmdRequestGetContentNotice::putData(int index) {
    putInt(index);
    putInt(0);
    pack();
}
