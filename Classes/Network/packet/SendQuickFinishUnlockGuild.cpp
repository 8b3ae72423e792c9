#include "Network/packet/SendQuickFinishUnlockGuild.h"

SendQuickFinishUnlockGuild::SendQuickFinishUnlockGuild() : CPacket(8) {
    setCommandId(23014);
    setControllerId(1);
}

void SendQuickFinishUnlockGuild::putData() {
    putByte(111);
    pack();
}
