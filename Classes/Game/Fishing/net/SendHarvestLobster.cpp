/*
 * The kHarvestLobster request names the lobster by its queue slot, sent as one byte.
 */
#include "Game/Fishing/net/SendHarvestLobster.h"

#include "Network/packet/CommandId.h"

SendHarvestLobster::SendHarvestLobster() : CPacket(1000) {
    setCommandId(cmd::kHarvestLobster);
    setControllerId(1);
}

void SendHarvestLobster::putData(int slot) {
    putByte(slot);
    pack();
}
