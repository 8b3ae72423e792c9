#include "Network/packet/SendFinishUnlockGuild.h"

SendFinishUnlockGuild::SendFinishUnlockGuild() : CPacket(8) {
    setCommandId(23013);
    setControllerId(1);
}

void SendFinishUnlockGuild::putData() {
    pack();
}
