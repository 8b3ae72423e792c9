/*
 * The kQuickProduceLobster request carries the queue slot as one byte, and no ruby price.
 */
#include "Game/Fishing/net/SendQuickProduceLobster.h"

#include "Network/packet/CommandId.h"

SendQuickProduceLobster::SendQuickProduceLobster() : CPacket(1000) {
    setCommandId(cmd::kQuickProduceLobster);
    setControllerId(1);
}

void SendQuickProduceLobster::putData(int slot) {
    putByte(slot);
    pack();
}
