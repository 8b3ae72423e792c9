/*
 * Command 17015 identifies the lobster by its queue slot alone, sent as one byte.
 */
#include "Game/Fishing/SendQuickProduceLobster.h"

SendQuickProduceLobster::SendQuickProduceLobster() : CPacket(1000) {
    setCommandId(17015);
    setControllerId(1);
}

void SendQuickProduceLobster::putData(int slot) {
    putByte(slot);
    pack();
}
